// The last ball again: a "Replay" control after each ball (and on the pause
// panel) plays the recorded delivery at half speed, first from side-on, then
// from behind the bowler, with ball tracking drawn over it; a tap skips it.
// The match is held (time scale 0) while it plays and given back its own
// time scale after, so the score, the timers and the next ball never see it.
// This component only chooses what to show; the window platform draws the
// recorded frames from its camera while `playing()`.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
}
class ReplayRecorder;
class BallTracker;
struct RecordedFigure;
struct DeliveryTrack;

struct ReplayCamera {
  engine::Vec3 position;
  engine::Quat rotation;
  float fieldOfView = 40;
};

class ReplayDirector : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "ReplayDirector";
  static void Fields(engine::FieldSet<ReplayDirector>& f);
  static void Methods(engine::MethodSet<ReplayDirector>& m);

  enum class Pass { SideOn, BehindBowler };

  // Shown while the replay plays: covers the screen and takes the skipping tap.
  engine::GameObject* overlay = nullptr;
  // Shown between balls once there is a delivery to replay.
  engine::GameObject* afterBallButton = nullptr;
  // While it shows, the match stays paused after the replay.
  engine::GameObject* pausePanel = nullptr;
  // The pause panel's own control, shown there while there is a ball to replay.
  engine::GameObject* pauseButton = nullptr;
  float speed = 0.5f;
  // Seconds each pass plays on after the bat or the stumps.
  float sideOnAfterContact = 2.5f;
  float behindAfterContact = 1.2f;
  // Without a contact, the longest a pass plays.
  float longestPass = 4;
  // Side-on: this far to the side of the pitch, at this height, half-way
  // between the middle of the pitch (z) and the ball.
  float sideOnDistance = 14;
  float sideOnHeight = 2.5f;
  float sideOnCentre = 10;
  float sideOnFieldOfView = 46;
  engine::Vec3 behindPosition{0, 5, -8};
  engine::Vec3 behindTarget{0, 0.8f, 20.12f};
  float behindFieldOfView = 26;

  void Start();
  void Update();

  // The button's: plays the last recorded delivery, if there is one.
  void PlayReplay();
  // The overlay's: ends the replay at once.
  void SkipReplay();

  bool playing() const { return playing_; }
  Pass pass() const { return pass_; }
  // Seconds after the release of the frame to show.
  float playhead() const { return playhead_; }
  ReplayCamera camera() const;
  // Whether a delivery is recorded and the next has not begun.
  bool CanReplay() const;
  const ReplayRecorder* recorder() const { return recorder_; }
  const BallTracker* tracker() const { return tracker_; }

 private:
  float PassEnd() const;
  void Finish();

  const ReplayRecorder* recorder_ = nullptr;
  const BallTracker* tracker_ = nullptr;
  bool playing_ = false;
  Pass pass_ = Pass::SideOn;
  float playhead_ = 0;
  float savedTimeScale_ = 1;
};

// The ball's recorded position at `t` seconds after the release, between frames.
engine::Vec3 RecordedBallAt(const ReplayRecorder& recorder, float t);
// The last recorded frame at or before `t`; 0 before the first.
int RecordedFrameAt(const ReplayRecorder& recorder, float t);
// Figure `figure` at `t`, its place and turn between the takings either side,
// its pose that of the taking before.
RecordedFigure RecordedFigureAt(const ReplayRecorder& recorder, int figure, float t);
