/*
 * Plays a timed sequence: Play resets the clock and switches the hooks, Update advances the clock
 * until it reaches length, and both pose the camera through SampleKeys. The pose depends on
 * elapsed time alone, so Play can set the opening view before any Update runs.
 */
#include "engine/sequence_player.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

// Without matching times, 3 keys over a length of 4 fall at 0, 2 and 4, so t = 3 gives the
// midpoint of the last two.
Vec3 SampleKeys(const std::vector<Vec3>& keys, const std::vector<float>& times, float length,
                float t) {
  size_t n = keys.size();
  if (n == 0) return {};
  if (n == 1) return keys[0];
  bool timed = times.size() == n;
  auto keyTime = [&](size_t i) {
    return timed ? times[i] : length * static_cast<float>(i) / static_cast<float>(n - 1);
  };
  if (t <= keyTime(0)) return keys[0];
  for (size_t i = 1; i < n; ++i) {
    float a = keyTime(i - 1), b = keyTime(i);
    // Two keys at the same time make a jump: their empty span never satisfies t < b.
    if (t < b) return Lerp(keys[i - 1], keys[i], b > a ? (t - a) / (b - a) : 1.0f);
  }
  return keys[n - 1];
}

void SequencePlayer::Play() {
  elapsed_ = 0;
  playing_ = true;
  // The hooks are optional: a sequence may have nothing to start or end.
  if (endHook) endHook->SetActive(false);
  if (startHook) startHook->SetActive(true);
  PoseCamera();
}

void SequencePlayer::Update() {
  if (!playing_) return;
  elapsed_ += scene().runtime().time().deltaTime;
  PoseCamera();
  if (elapsed_ < length) return;
  // Cleared before the end hook is shown, so a Play called from its OnEnable is not undone.
  playing_ = false;
  if (endHook) endHook->SetActive(true);
}

void SequencePlayer::PoseCamera() {
  if (!camera) return;
  Transform& t = camera->transform();
  if (!cameraPositions.empty())
    t.SetLocalPosition(SampleKeys(cameraPositions, cameraTimes, length, elapsed_));
  if (!cameraRotations.empty())
    t.SetLocalRotation(Quat::Euler(SampleKeys(cameraRotations, cameraTimes, length, elapsed_)));
}

void SequencePlayer::Fields(FieldSet<SequencePlayer>& f) {
  f("length", &SequencePlayer::length);
  f("startHook", &SequencePlayer::startHook);
  f("endHook", &SequencePlayer::endHook);
  f("camera", &SequencePlayer::camera);
  f("cameraPositions", &SequencePlayer::cameraPositions);
  f("cameraRotations", &SequencePlayer::cameraRotations);
  f("cameraTimes", &SequencePlayer::cameraTimes);
}

void SequencePlayer::Methods(MethodSet<SequencePlayer>& m) {
  m("Play", &SequencePlayer::Play);
}

}  // namespace engine
