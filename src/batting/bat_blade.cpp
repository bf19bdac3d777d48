#include "batting/bat_blade.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/physics_components.h"

namespace {

using engine::Vec3;

// A real bat's sweet spot sits a hand's width above the toe.
constexpr float kSweetSpotAboveToe = 0.15f;
// Inside the physics layer's touch distance, so the contact is reported, yet
// clear of the ball, so the solver has no overlap to push apart.
constexpr float kFaceGap = 0.0005f;

Vec3 Scaled(Vec3 a, Vec3 s) {
  return {a.x * std::fabs(s.x), a.y * std::fabs(s.y), a.z * std::fabs(s.z)};
}

float BallRadius(const engine::GameObject& ball) {
  const auto* c = ball.GetComponent<engine::Collider>();
  if (!c) return 0;
  Vec3 s = ball.transform().lossyScale();
  return c->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace

Vec3 BatAgainstBall(const engine::Transform& bat, const engine::GameObject& ball) {
  const auto* blade = bat.gameObject().GetComponent<engine::Collider>();
  if (!blade) return bat.position();
  const Vec3 scale = bat.lossyScale();
  const Vec3 half = Scaled(blade->size * 0.5f, scale);
  const Vec3 centreOffset =
      bat.rotation() *
      Vec3{blade->center.x * scale.x, blade->center.y * scale.y, blade->center.z * scale.z};
  const Vec3 bladeCentre = ball.transform().position() +
                           bat.forward() * (BallRadius(ball) + half.z + kFaceGap) +
                           bat.up() * (half.y - kSweetSpotAboveToe);
  return bladeCentre - centreOffset;
}

void PlaceBat(engine::Transform& bat, Vec3 position) {
  if (auto* body = bat.gameObject().GetComponent<engine::RigidBody>()) {
    body->Teleport(position, bat.rotation());
  } else {
    bat.SetPosition(position);
  }
}
