/*
 * Samples the live delivery into preallocated arrays. Update notices a new delivery by its serial
 * and calls Begin to rewind, then calls Record whenever the interval has passed. Record stores the
 * ball in heads_ for each kept frame and the figures in samples_ on every figureEvery-th one.
 * PoseOf stores a pose once per run of equal takings, and samples refer to it by index. The wanted
 * flag and the pose flags are static, so they are shared by all recorders and outlast a scene.
 */
#include "presentation/replay_recorder.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "presentation/ball_tracker.h"

void ReplayRecorder::Fields(engine::FieldSet<ReplayRecorder>& f) {
  f.Required("figures", &ReplayRecorder::figures);
  f.Required("ball", &ReplayRecorder::ball);
  f("capacity", &ReplayRecorder::capacity);
  f("interval", &ReplayRecorder::interval);
  f("figureEvery", &ReplayRecorder::figureEvery);
}

void ReplayRecorder::Want(std::vector<std::string> poseFlags) {
  wanted_ = true;
  poseFlags_ = std::move(poseFlags);
}

void ReplayRecorder::Unwant() {
  wanted_ = false;
  poseFlags_.clear();
}

void ReplayRecorder::Start() {
  // The replay needs two frames to play, and figureEvery is used as a divisor.
  capacity = std::max(capacity, 2);
  figureEvery = std::max(figureEvery, 1);
  tracker_ = scene().FindObjectOfType<BallTracker>();
  ballMesh_ = ball->GetComponent<engine::MeshRenderer>();
  watches_.assign(figures.size(), {});
  for (size_t i = 0; i < figures.size(); ++i) {
    const engine::GameObject* o = figures[i];
    const engine::Animator* a = o->GetComponentInChildren<engine::Animator>();
    watches_[i].animator = a ? a : o->GetComponentInParent<engine::Animator>();
  }
}

// Counts capacity, not size, because Begin clears the pose lists but keeps their memory.
size_t ReplayRecorder::memoryBytes() const {
  size_t bytes = heads_.capacity() * sizeof(Head) + samples_.capacity() * sizeof(RecordedFigure) +
                 watches_.capacity() * sizeof(Watch);
  for (const auto& list : poses_) {
    bytes += list.capacity() * sizeof(RecordedPose);
    for (const RecordedPose& p : list) {
      bytes += p.state.capacity() + p.flags.capacity() * sizeof(std::string);
      for (const std::string& f : p.flags) bytes += f.capacity();
    }
  }
  return bytes;
}

void ReplayRecorder::Update() {
  const BallTracker* tracker = tracker_;
  if (!wanted_ || !tracker || !tracker->live()) return;
  const DeliveryTrack* last = tracker->last();
  if (last->serial != serial_) {
    Begin(last->serial);
    releasedAt_ = tracker->releasedAt();
  }
  // Subtracted in double and only then narrowed, so that precision does not fade as game time
  // grows.
  float t = float(engine::time().time - releasedAt_);
  // The first frame of a delivery is always kept; later ones at most one an interval.
  if (frames_ > 0 && t - lastTime_ < interval * 0.999f) return;
  // At the default settings, 720 frames 1/60 s apart hold about 12 seconds.
  if (frames_ >= capacity) return;
  Record(t);
}

void ReplayRecorder::Begin(int serial) {
  serial_ = serial;
  frames_ = 0;
  if (heads_.size() != size_t(capacity)) {
    heads_.assign(size_t(capacity), {});
    // Rounded up, since frame 0 is always a taking: 720 frames at every 10th make 72 takings, 725
    // make 73.
    samples_.assign(size_t((capacity + figureEvery - 1) / figureEvery) * figures.size(), {});
  }
  // Kept, not freed: the next delivery fills the same lists.
  poses_.resize(figures.size());
  for (auto& list : poses_) list.clear();
  // Only the animator survives; the cleared history marks make PoseOf read the pose afresh.
  for (Watch& w : watches_) w = {w.animator, 0, -1, nullptr};
}

// Returns an index into this figure's list, adding an entry only when the pose differs from the
// last one. Takings of A, A, B, A give 0, 0, 1, 2: a pose that comes back later is stored again.
uint16_t ReplayRecorder::PoseOf(int figure) {
  Watch& w = watches_[figure];
  std::vector<RecordedPose>& list = poses_[figure];
  const engine::Animator* a = w.animator;
  if (!a) {
    // A figure without an animator gets one blank pose, so that index 0 is still valid to look up.
    if (list.empty()) list.push_back({});
    return 0;
  }
  // The animator's history moves with every change to its state and flags.
  const auto& h = a->history();
  const void* back = h.empty() ? nullptr : &h.back();
  double when = h.empty() ? -1 : h.back().time;
  // Nothing changed since the last taking, so the flags need not be asked for again. The entry's
  // address is only compared, never followed.
  if (!list.empty() && h.size() == w.historySize && back == w.lastEntry && when == w.lastChange)
    return uint16_t(list.size() - 1);
  w.historySize = h.size();
  w.lastEntry = back;
  w.lastChange = when;
  RecordedPose pose;
  pose.state = a->currentState();
  for (const std::string& flag : poseFlags_)
    if (a->GetBool(flag)) pose.flags.push_back(flag);
  if (list.empty() || list.back().state != pose.state || list.back().flags != pose.flags)
    list.push_back(std::move(pose));
  return uint16_t(list.size() - 1);
}

void ReplayRecorder::Record(float t) {
  Head& head = heads_[size_t(frames_)];
  head.time = t;
  head.ball = ball->transform().position();
  head.ballShown = ball->activeInHierarchy() && ballMesh_ && ballMesh_->enabled;
  lastTime_ = t;
  // The test uses the count before the increment, so frames 0, 10, 20 and so on take the figures.
  // From here on, the current frame is frames_ - 1.
  if (frames_++ % figureEvery != 0) return;
  // Takings lie one after another, each a full row of figures: with 15 figures, frame 20 is taking
  // 2 and fills samples 30 to 44.
  RecordedFigure* out = &samples_[size_t((frames_ - 1) / figureEvery) * figures.size()];
  for (size_t i = 0; i < figures.size(); ++i) {
    RecordedFigure& s = out[i];
    if (const engine::GameObject* o = figures[i]) {
      s.position = o->transform().position();
      s.rotation = o->transform().rotation();
    }
    s.pose = PoseOf(int(i));
    s.stateTime = watches_[i].animator ? watches_[i].animator->stateTime() : 0;
  }
}
