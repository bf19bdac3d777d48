/*
 * Runs the replay as a small state machine driven by Update. While idle, it only decides which
 * replay controls are visible; PlayReplay then stops match time and starts the side-on pass. Each
 * later Update moves the playhead until PassEnd, switches to the pass from behind the bowler, and
 * at last calls Finish, which SkipReplay can also reach early. The free functions at the end turn
 * a playhead time into a ball or figure position by searching the recorder's frames and blending
 * the two neighbours.
 */
#include "presentation/replay_director.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_manager.h"
#include "presentation/ball_tracker.h"
#include "presentation/replay_recorder.h"

using engine::Vec3;

namespace {

// A null object counts as hidden. This asks for real visibility, parents included, while SetShown
// compares only the object's own flag.
bool Shown(const engine::GameObject* o) {
  return o && o->activeInHierarchy();
}

// Only on a change: the button is looked at every frame.
void SetShown(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void ReplayDirector::Fields(engine::FieldSet<ReplayDirector>& f) {
  f.Required("overlay", &ReplayDirector::overlay);
  f.Required("afterBallButton", &ReplayDirector::afterBallButton);
  f.Required("pausePanel", &ReplayDirector::pausePanel);
  f.Required("pauseButton", &ReplayDirector::pauseButton);
  f("speed", &ReplayDirector::speed);
  f("sideOnAfterContact", &ReplayDirector::sideOnAfterContact);
  f("behindAfterContact", &ReplayDirector::behindAfterContact);
  f("longestPass", &ReplayDirector::longestPass);
  f("sideOnDistance", &ReplayDirector::sideOnDistance);
  f("sideOnHeight", &ReplayDirector::sideOnHeight);
  f("sideOnCentre", &ReplayDirector::sideOnCentre);
  f("sideOnFieldOfView", &ReplayDirector::sideOnFieldOfView);
  f("behindPosition", &ReplayDirector::behindPosition);
  f("behindTarget", &ReplayDirector::behindTarget);
  f("behindFieldOfView", &ReplayDirector::behindFieldOfView);
}

void ReplayDirector::Methods(engine::MethodSet<ReplayDirector>& m) {
  m("PlayReplay", &ReplayDirector::PlayReplay);
  m("SkipReplay", &ReplayDirector::SkipReplay);
}

// Either lookup may find nothing; the pointers then stay null and CanReplay answers false.
void ReplayDirector::Start() {
  recorder_ = scene().FindObjectOfType<ReplayRecorder>();
  tracker_ = scene().FindObjectOfType<BallTracker>();
}

bool ReplayDirector::CanReplay() const {
  const ReplayRecorder* rec = recorder_;
  const BallTracker* tracker = tracker_;
  // Two frames are the least that give a replay any length, and while the tracker is live the
  // recording is still being written.
  if (!rec || !tracker || rec->frameCount() < 2 || tracker->live()) return false;
  const GameManager* gm = GameManager::instance;
  if (gm && (Shown(gm->NextInning) || Shown(gm->GameOverCanvas))) return false;
  // The next ball is on its way once its release has been asked for.
  return !GameManager::ThrowButtonPressed;
}

// A second press during a replay is ignored. Otherwise the zero set below would be saved as the
// match's own time scale, and Finish would leave the match frozen.
void ReplayDirector::PlayReplay() {
  if (playing_ || !CanReplay()) return;
  playing_ = true;
  pass_ = Pass::SideOn;
  playhead_ = 0;
  engine::Time& time = engine::time();
  savedTimeScale_ = time.timeScale;
  time.timeScale = 0;
  SetShown(afterBallButton, false);
  SetShown(overlay, true);
}

void ReplayDirector::SkipReplay() {
  if (playing_) Finish();
}

// If the pause panel is up, the time scale stays at the zero that Update has been holding.
void ReplayDirector::Finish() {
  playing_ = false;
  SetShown(overlay, false);
  // A pause asked for meanwhile holds on.
  if (!Shown(pausePanel)) engine::time().timeScale = savedTimeScale_;
}

// Needs a recorder with at least one frame, which Update checks first. With contact at 0.6 s the
// side-on pass ends at 0.6 + 2.5 = 3.1 s and the other at 0.6 + 1.2 = 1.8 s. If the last frame is
// at 2.4 s, the side-on pass stops there instead.
float ReplayDirector::PassEnd() const {
  const ReplayRecorder& rec = *recorder_;
  float recorded = rec.FrameTime(rec.frameCount() - 1);
  const DeliveryTrack* t = tracker_ ? tracker_->last() : nullptr;
  float after = pass_ == Pass::SideOn ? sideOnAfterContact : behindAfterContact;
  float end = t && t->contactAt ? *t->contactAt + after : longestPass;
  return std::min(end, recorded);
}

void ReplayDirector::Update() {
  if (!playing_) {
    bool can = ReplayRecorder::wanted() && CanReplay();
    // The button between balls needs running match time, whereas the pause panel's own button must
    // also work at time scale 0.
    SetShown(afterBallButton, can && engine::time().timeScale > 0 && !Shown(pausePanel));
    SetShown(pauseButton, can);
    return;
  }
  // The recorder empties its frames when a new delivery begins, and PassEnd would then read a
  // frame that does not exist.
  if (!recorder_ || recorder_->frameCount() < 2) {
    Finish();
    return;
  }
  // Held: whatever pressed on the match meanwhile, it waits for the replay.
  engine::time().timeScale = 0;
  // Scaled time stands still here, so the playhead runs on unscaled time. At speed 0.5, a screen
  // frame of 1/60 s advances the recording by 1/120 s.
  playhead_ += engine::time().unscaledDeltaTime * speed;
  if (playhead_ < PassEnd()) return;
  if (pass_ == Pass::SideOn) {
    pass_ = Pass::BehindBowler;
    playhead_ = 0;
  } else {
    Finish();
  }
}

// The view from behind is fixed; the side-on view is worked out afresh from the ball at the
// playhead.
ReplayCamera ReplayDirector::camera() const {
  ReplayCamera c;
  if (pass_ == Pass::BehindBowler || !recorder_) {
    c.position = behindPosition;
    c.rotation = engine::Quat::LookRotation(behindTarget - behindPosition);
    c.fieldOfView = behindFieldOfView;
    return c;
  }
  Vec3 ball = RecordedBallAt(*recorder_, playhead_);
  // Square of the pitch, following the ball half-way so that the release, the
  // pitch and the stumps all come into view.
  // On the side away from where a struck ball went.
  const DeliveryTrack* t = tracker_ ? tracker_->last() : nullptr;
  float side = t && t->shot && t->shot->direction > 0 ? -1.0f : 1.0f;
  // With the centre at 10, a ball at z = 20 puts the camera at 15. The clamp keeps it between 5
  // and 20, however far the ball is hit.
  float z = sideOnCentre + (engine::Clamp(ball.z, 0.0f, 30.0f) - sideOnCentre) * 0.5f;
  c.position = {side * sideOnDistance, sideOnHeight, z};
  Vec3 look{0, 0.8f, z};
  c.rotation = engine::Quat::LookRotation(look - c.position);
  c.fieldOfView = sideOnFieldOfView;
  return c;
}

// Binary search, relying on frame times that never decrease. With frames at 0, 0.1, 0.2 and 0.3 s
// and t = 0.25, it tries frame 2, then frame 3, and returns 2. An empty recording also gives 0, so
// callers must check the count before reading that frame.
int RecordedFrameAt(const ReplayRecorder& rec, float t) {
  int lo = 0, hi = rec.frameCount() - 1;
  if (hi < 0 || t <= rec.FrameTime(0)) return 0;
  while (lo < hi) {
    // Rounded up, because with lo and hi adjacent a rounded-down middle would equal lo and the
    // loop would never end.
    int mid = (lo + hi + 1) / 2;
    if (rec.FrameTime(mid) <= t) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

RecordedFigure RecordedFigureAt(const ReplayRecorder& rec, int figure, float t) {
  int n = rec.figureTakings();
  if (n == 0) return {};
  int lo = 0, hi = n - 1;
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (rec.FigureTime(mid) <= t) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  RecordedFigure a = rec.FigureAt(lo, figure);
  // Times before the first taking or after the last hold that taking unchanged.
  if (lo + 1 >= n || t <= rec.FigureTime(lo)) return a;
  const RecordedFigure& b = rec.FigureAt(lo + 1, figure);
  float t0 = rec.FigureTime(lo), t1 = rec.FigureTime(lo + 1);
  // Two takings at the same time would divide by zero, so the earlier one is kept.
  float f = t1 > t0 ? engine::Clamp01((t - t0) / (t1 - t0)) : 0;
  a.position = engine::Lerp(a.position, b.position, f);
  engine::Quat q = b.rotation;
  // The shorter way round.
  if (a.rotation.x * q.x + a.rotation.y * q.y + a.rotation.z * q.z + a.rotation.w * q.w < 0)
    q = {-q.x, -q.y, -q.z, -q.w};
  // Blending the four parts separately shortens the quaternion, so it is brought back to unit
  // length.
  a.rotation = engine::Quat{engine::Lerp(a.rotation.x, q.x, f), engine::Lerp(a.rotation.y, q.y, f),
                            engine::Lerp(a.rotation.z, q.z, f), engine::Lerp(a.rotation.w, q.w, f)}
                   .Normalized();
  // State times are comparable only within one pose; across a change, the earlier taking's time
  // stays with its pose.
  if (a.pose == b.pose) a.stateTime = engine::Lerp(a.stateTime, b.stateTime, f);
  return a;
}

Vec3 RecordedBallAt(const ReplayRecorder& rec, float t) {
  if (rec.frameCount() == 0) return {};
  int i = RecordedFrameAt(rec, t);
  if (i + 1 >= rec.frameCount()) return rec.BallAt(i);
  float t0 = rec.FrameTime(i), t1 = rec.FrameTime(i + 1);
  float f = t1 > t0 ? engine::Clamp01((t - t0) / (t1 - t0)) : 0;
  return engine::Lerp(rec.BallAt(i), rec.BallAt(i + 1), f);
}
