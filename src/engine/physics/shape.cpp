/*
 * Builds Shape values and tests whether a point lies in one. Each factory starts from the default
 * Shape and fills in what its kind needs, leaving the other fields at their defaults.
 * ContainsPoint then chooses its test by kind.
 */
#include <cmath>

#include "engine/physics/shape.h"

namespace engine::physics {

Shape Shape::Sphere(float radius) {
  Shape s;
  s.kind = ShapeKind::Sphere;
  s.radius = radius;
  return s;
}

Shape Shape::Box(Vec3 halfExtents) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.halfExtents = halfExtents;
  return s;
}

Shape Shape::Capsule(float radius, float height) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.radius = radius;
  s.height = height;
  return s;
}

Shape Shape::Cylinder(float radius, float height) {
  // Passing the same value twice keeps the radii exactly equal, which ContainsPoint relies on to
  // choose the circle test.
  return EllipticCylinder(radius, radius, height);
}

Shape Shape::EllipticCylinder(float radiusX, float radiusZ, float height) {
  Shape s = Capsule(radiusX, height);
  s.kind = ShapeKind::Cylinder;
  s.radiusZ = radiusZ;
  return s;
}

Shape Shape::Plane(Vec3 normal, float offset) {
  Shape s;
  s.kind = ShapeKind::Plane;
  s.planeNormal = normal;
  s.planeOffset = offset;
  return s;
}

bool ContainsPoint(const Shape& s, Vec3 local) {
  Vec3 p = local - s.center;
  switch (s.kind) {
    case ShapeKind::Sphere:
      return p.SqrLength() <= s.radius * s.radius;
    case ShapeKind::Box:
      return std::fabs(p.x) <= s.halfExtents.x && std::fabs(p.y) <= s.halfExtents.y &&
             std::fabs(p.z) <= s.halfExtents.z;
    case ShapeKind::Cylinder: {
      // Written as a negated <= so that a NaN height or coordinate also counts as outside.
      if (!(std::fabs(p.y) <= s.height * 0.5f)) return false;
      if (s.radiusZ == s.radius) return p.x * p.x + p.z * p.z <= s.radius * s.radius;
      float u = p.x / s.radius, w = p.z / s.radiusZ;
      return u * u + w * w <= 1;
    }
    case ShapeKind::Capsule: {
      // Distance to the segment between the two cap centres.
      float halfSegment = std::fmax(s.height * 0.5f - s.radius, 0.0f);
      // Zero beside the straight part, so only the caps curve: with radius 0.5 and height 2, y =
      // 0.9 gives 0.9 - 0.5 = 0.4.
      float dy = std::fmax(std::fabs(p.y) - halfSegment, 0.0f);
      return p.x * p.x + dy * dy + p.z * p.z <= s.radius * s.radius;
    }
    case ShapeKind::Plane:
      return Dot(s.planeNormal.Normalized(), p) <= s.planeOffset;
  }
  return false;
}

}  // namespace engine::physics
