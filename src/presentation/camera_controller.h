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

class CameraControllerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "CameraControllerScript";
  static void Fields(engine::FieldSet<CameraControllerScript>& f);

  static inline CameraControllerScript* instance = nullptr;
  static inline bool isBallHit = false;
  engine::GameObject* ball = nullptr;
  engine::Vec3 defaultPosition;
  engine::Vec3 afterBallHitPosition;
  engine::Vec3 zoomedViewPosition;
  float interpolationInterval = 0;
  float afterHitInterpolationInterval = 0;
  float xBoundaryValue = 0;

  void SetIsBallHit(bool value);

  void Awake();
  void Update();
  void ResetCamera();

 private:
  engine::Vec3 startPosition;
  engine::Vec3 offsettedPosition;
  float interpolationValue = 0;
  float afterHitInterpolationValue = 0;
};

// A contact sensor where the ball meets the bat: a touch switches the camera to follow.
class ColliderCamActive : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "ColliderCamActive";
  void OnCollisionEnter(const engine::Collision& collision);
};
