// The main match camera: waits, zooms over the pitch as the ball comes, and
// follows the struck ball.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

// Where the camera sits in follow mode for a ball at `ball`: `offset` above and
// behind it (y and z added) and offset.x to its left (subtracted). It is added
// only for a ball below -xBoundaryValue and above xBoundaryValue at once, which
// a negative band alone allows; with a band of 0 or more the side never
// changes, so the camera never cuts across as the ball crosses a line: it
// moves with the ball.
engine::Vec3 FollowTarget(engine::Vec3 ball, engine::Vec3 offset, float xBoundaryValue);
// `p` held within `radius` of `centre` (x, z) across the ground, its height
// kept: a ball run to the rope or carried into the crowd does not take the
// camera into the stands. A radius of 0 or less holds nothing. It moves no
// further than `p` does.
engine::Vec3 KeepOnTheField(engine::Vec3 p, engine::Vec2 centre, float radius);

class CameraControllerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "CameraControllerScript";
  static void Fields(engine::FieldSet<CameraControllerScript>& f);

  static inline CameraControllerScript* instance = nullptr;
  static inline bool isBallHit = false;
  static void ResetClassState() { isBallHit = false; }
  engine::GameObject* ball = nullptr;
  engine::Vec3 defaultPosition;
  // Offset from the ball in follow mode; see FollowTarget for its side.
  engine::Vec3 afterBallHitPosition;
  // Overwritten by every zoom step with the fixed viewpoint over the pitch.
  engine::Vec3 zoomedViewPosition;
  float interpolationInterval = 0;
  float afterHitInterpolationInterval = 0;
  float xBoundaryValue = 0;
  // Where the follow may take the camera: within followRadius of
  // followCentre (x, z), inside the stands; 0 for anywhere.
  engine::Vec2 followCentre;
  float followRadius = 0;

  // Follow mode on or off; switching it on starts the follow blend from
  // wherever the camera is now.
  void SetIsBallHit(bool value);

  void Awake();
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void Update();
  // Back to rest at defaultPosition at once, out of follow mode.
  void ResetCamera();

 private:
  engine::Vec3 startPosition;
  engine::Vec3 offsettedPosition;
  float interpolationValue = 0;
  float afterHitInterpolationValue = 0;
};

// A contact sensor where the ball meets the bat: a touch switches the camera to
// follow. It must sit on a solid body the ball touches (the bat's own
// kinematic collider), since trigger volumes report only exits.
class ColliderCamActive : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "ColliderCamActive";
  void OnCollisionEnter(const engine::Collision& collision);
};
