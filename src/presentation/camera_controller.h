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
// behind it (y and z added), and offset.x to one side. Inside the band
// |x| <= xBoundaryValue, and for balls beyond it on the left, the side is
// -offset.x; for balls beyond it on the right it is +offset.x. So with a
// positive offset.x a ball struck far out to either side keeps the camera on
// its outer side, looking back across it at the ground, and the view never
// swings in front of the ball towards the pitch. A ball crossing the band's
// right edge moves the target by twice offset.x at once: a cut to the other side.
engine::Vec3 FollowTarget(engine::Vec3 ball, engine::Vec3 offset, float xBoundaryValue);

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
