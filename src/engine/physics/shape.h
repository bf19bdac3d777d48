// Collider shapes described as plain values; the world turns them into Bullet shapes.
#pragma once

#include "engine/math.h"

namespace engine::physics {

enum class ShapeKind { Sphere, Box, Capsule, Cylinder, Plane };

// One collider in the body's local frame. Capsules and cylinders stand along local y and
// `height` is their full length, tip to tip (a capsule's includes both caps). A cylinder's
// section is an ellipse with `radius` along local x and `radiusZ` along local z, a circle
// when the two are equal (as Cylinder makes them). A plane is the
// surface Dot(normal, p) == offset; everything below it is solid, and it only suits static
// bodies. `center` shifts the collider from the body's origin, which stays the pivot.
struct Shape {
  ShapeKind kind = ShapeKind::Sphere;
  float radius = 0.5f;
  float radiusZ = 0.5f;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  float height = 1;
  Vec3 planeNormal{0, 1, 0};
  float planeOffset = 0;
  Vec3 center;

  static Shape Sphere(float radius);
  static Shape Box(Vec3 halfExtents);
  static Shape Capsule(float radius, float height);
  static Shape Cylinder(float radius, float height);
  static Shape EllipticCylinder(float radiusX, float radiusZ, float height);
  static Shape Plane(Vec3 normal = Vec3::Up(), float offset = 0);
};

// True when `local` (a point in the shape's own frame, `center` not yet removed) lies inside
// or on the shape. Used for trigger volumes, so it is exact rather than margin-padded.
bool ContainsPoint(const Shape& shape, Vec3 local);

}  // namespace engine::physics
