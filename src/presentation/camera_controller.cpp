#include "presentation/camera_controller.h"

#include <string_view>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"

namespace {

using engine::Vec3;

// The zoom's fixed viewpoint above the pitch, looking down at the striker.
constexpr Vec3 kZoomedView{0, 9.15f, 8.21f};
// The zoom waits until the delivered ball is this far down the pitch.
constexpr float kZoomStartZ = 8;
// Frame fractions summed in float can end a hair short of 1 on the frame a
// blend should finish; anything this close counts as done.
constexpr float kBlendEnd = 1 - 1e-5f;

float BlendFraction(float value) {
  return value >= kBlendEnd ? 1.0f : engine::Clamp01(value);
}

// Written so that fraction 1 lands exactly on `to`.
Vec3 Blend(Vec3 from, Vec3 to, float fraction) {
  return from * (1 - fraction) + to * fraction;
}

}  // namespace

Vec3 FollowTarget(Vec3 ball, Vec3 offset, float xBoundaryValue) {
  bool added = ball.x < -xBoundaryValue && ball.x > xBoundaryValue;
  float side = added ? 1.0f : -1.0f;
  return {ball.x + side * offset.x, ball.y + offset.y, ball.z + offset.z};
}

Vec3 KeepOnTheField(Vec3 p, engine::Vec2 centre, float radius) {
  const engine::Vec2 out{p.x - centre.x, p.z - centre.y};
  const float d = out.Length();
  if (radius <= 0 || d <= radius) return p;
  const float k = radius / d;
  return {centre.x + out.x * k, p.y, centre.y + out.y * k};
}

void CameraControllerScript::Fields(engine::FieldSet<CameraControllerScript>& f) {
  f.Required("ball", &CameraControllerScript::ball);
  f("defaultPosition", &CameraControllerScript::defaultPosition);
  f("afterBallHitPosition", &CameraControllerScript::afterBallHitPosition);
  f("zoomedViewPosition", &CameraControllerScript::zoomedViewPosition);
  f("interpolationInterval", &CameraControllerScript::interpolationInterval);
  f("afterHitInterpolationInterval", &CameraControllerScript::afterHitInterpolationInterval);
  f("xBoundaryValue", &CameraControllerScript::xBoundaryValue);
  f("followCentre", &CameraControllerScript::followCentre);
  f("followRadius", &CameraControllerScript::followRadius);
}

void CameraControllerScript::Awake() {
  instance = this;
  ResetCamera();
}

void CameraControllerScript::SetIsBallHit(bool value) {
  isBallHit = value;
  if (value) startPosition = transform().position();
}

void CameraControllerScript::Update() {
  const float dt = engine::time().deltaTime;
  const Vec3 b = ball->transform().position();
  if (isBallHit) {
    afterHitInterpolationValue += afterHitInterpolationInterval * dt;
    offsettedPosition = KeepOnTheField(FollowTarget(b, afterBallHitPosition, xBoundaryValue),
                                       followCentre, followRadius);
    transform().SetPosition(
        Blend(startPosition, offsettedPosition, BlendFraction(afterHitInterpolationValue)));
    return;
  }
  if (b.z < kZoomStartZ || interpolationValue >= kBlendEnd) return;
  interpolationValue += interpolationInterval * dt;
  zoomedViewPosition = kZoomedView;
  transform().SetPosition(
      Blend(startPosition, zoomedViewPosition, BlendFraction(interpolationValue)));
}

void CameraControllerScript::ResetCamera() {
  isBallHit = false;
  interpolationValue = 0;
  afterHitInterpolationValue = 0;
  transform().SetPosition(defaultPosition);
  startPosition = defaultPosition;
}

void ColliderCamActive::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.tag() != std::string_view("Ball")) return;
  // A ball that has already broken the wicket is no stroke to follow.
  if (BallControllerScript::stumpHitCheck) return;
  BallControllerScript::batHitColliderCheck = true;
  if (CameraControllerScript::instance) CameraControllerScript::instance->SetIsBallHit(true);
}
