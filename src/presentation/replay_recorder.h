// The last delivery, frame by frame: the ball and every figure's pose from
// the release to the dead ball, for the replay to play again. Nothing is
// kept, and no memory taken, until someone asks for replays (Want); then one
// block of frames is taken once and reused by every delivery, and a delivery
// longer than it keeps its first `capacity` frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
class Animator;
class MeshRenderer;
}  // namespace engine
class BallTracker;

// One figure's pose as the drawing reads it from an animator.
struct RecordedPose {
  std::string state;
  std::vector<std::string> flags;  // of the asked-for flags, those that were on
};

struct RecordedFigure {
  engine::Vec3 position;
  engine::Quat rotation;
  float stateTime = 0;
  uint16_t pose = 0;  // into the figure's poses
};

class ReplayRecorder : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "ReplayRecorder";
  static void Fields(engine::FieldSet<ReplayRecorder>& f);

  // Turns recording on for every match scene from now on; `poseFlags` are the
  // animator flags a pose is drawn from.
  static void Want(std::vector<std::string> poseFlags);
  static void Unwant();
  static bool wanted() { return wanted_; }

  // The objects that draw the figures; each one's pose comes from the
  // animator on it, or else on its children, or else on its parents.
  std::vector<engine::GameObject*> figures;
  engine::GameObject* ball = nullptr;
  int capacity = 720;
  // Seconds of game time between frames of the ball.
  float interval = 1.0f / 60.0f;
  // The figures, slower than the ball, are taken every this many frames.
  int figureEvery = 10;

  void Start();
  void Update();

  // Frames of the last delivery, the oldest first.
  int frameCount() const { return frames_; }
  // Seconds after the release.
  float FrameTime(int frame) const { return heads_[frame].time; }
  engine::Vec3 BallAt(int frame) const { return heads_[frame].ball; }
  bool BallShownAt(int frame) const { return heads_[frame].ballShown; }
  // Figures are taken on every figureEvery-th frame: the n-th taking of figure i.
  int figureTakings() const { return (frames_ + figureEvery - 1) / figureEvery; }
  float FigureTime(int taking) const { return heads_[size_t(taking) * size_t(figureEvery)].time; }
  const RecordedFigure& FigureAt(int taking, int figure) const {
    return samples_[size_t(taking) * figures.size() + size_t(figure)];
  }
  const RecordedPose& Pose(int figure, uint16_t pose) const { return poses_[figure][pose]; }
  // The delivery these frames belong to (BallTracker's serial), 0 before any.
  int serial() const { return serial_; }
  // Bytes the recorder holds.
  size_t memoryBytes() const;

 private:
  struct Head {
    float time;
    engine::Vec3 ball;
    bool ballShown;
  };
  struct Watch {
    const engine::Animator* animator = nullptr;
    size_t historySize = 0;
    double lastChange = -1;
    const void* lastEntry = nullptr;
  };
  void Begin(int serial);
  const BallTracker* tracker_ = nullptr;
  const engine::MeshRenderer* ballMesh_ = nullptr;
  void Record(float time);
  uint16_t PoseOf(int figure);

  static inline bool wanted_ = false;
  static inline std::vector<std::string> poseFlags_;

  std::vector<Head> heads_;
  std::vector<RecordedFigure> samples_;
  std::vector<std::vector<RecordedPose>> poses_;
  std::vector<Watch> watches_;
  int frames_ = 0;
  int serial_ = 0;
  double releasedAt_ = 0;
  float lastTime_ = 0;
};
