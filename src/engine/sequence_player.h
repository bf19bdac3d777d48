// A cut-scene: each time its object is shown it starts over, showing the
// start hook and hiding the end hook at once, moves the camera along its path
// for `length` seconds of scaled time (a time scale of 0 holds it), then
// shows the end hook once. Whatever the end hook carries reacts to being
// shown in its own OnEnable. Hidden mid-play, it does nothing more until
// shown again.
//
// The path is keyframes of positions and of Euler angles (degrees) in the
// camera's parent space. With cameraTimes of the same count as a key list,
// the keys fall at those seconds; otherwise they are spread evenly over
// `length`. Between keys both move linearly, the angles number by number, so
// a key of 350 after 0 turns the long way round.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {

class SequencePlayer : public Behaviour {
 public:
  static constexpr const char* kComponentName = "SequencePlayer";

  SequencePlayer() = default;
  // A copy takes the configuration and waits to be shown.
  SequencePlayer(const SequencePlayer& o)
      : Behaviour(o),
        length(o.length),
        startHook(o.startHook),
        endHook(o.endHook),
        camera(o.camera),
        cameraPositions(o.cameraPositions),
        cameraRotations(o.cameraRotations),
        cameraTimes(o.cameraTimes) {}

  // Starts over, as on being shown.
  void Play();
  bool isPlaying() const { return playing_; }
  float elapsed() const { return elapsed_; }

  void OnEnable() { Play(); }
  void Update();

  static void Fields(FieldSet<SequencePlayer>& f);
  static void Methods(MethodSet<SequencePlayer>& m);

  float length = 1;  // seconds
  GameObject* startHook = nullptr;
  GameObject* endHook = nullptr;
  GameObject* camera = nullptr;
  std::vector<Vec3> cameraPositions;
  std::vector<Vec3> cameraRotations;  // Euler angles in degrees
  std::vector<float> cameraTimes;     // seconds from the start, rising

 private:
  void PoseCamera();
  float elapsed_ = 0;
  bool playing_ = false;
};

// The value of evenly spread or timed keys at `t`, clamped to the first and last.
Vec3 SampleKeys(const std::vector<Vec3>& keys, const std::vector<float>& times, float length,
                float t);

}  // namespace engine
