#include "engine/physics/bullet_shape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "engine/physics/bullet_convert.h"

namespace engine::physics {
namespace {

// Keeps degenerate descriptions from reaching Bullet as zero or negative sizes.
constexpr float kMinSize = 1e-4f;
// Corners of each end of an elliptic cylinder's hull: within 0.2 % of the ellipse.
constexpr int kEllipseCorners = 48;

// Bullet has no elliptic cylinder: a hull of the two end ellipses. Bullet collides with a
// hull grown by its margin, so the corners lie that much inside, as its own cylinder does it.
std::unique_ptr<btCollisionShape> MakeEllipticCylinder(float rx, float rz, float halfHeight) {
  auto hull = std::make_unique<btConvexHullShape>();
  float margin = std::min({hull->getMargin(), rx / 2, rz / 2, halfHeight / 2});
  hull->setMargin(margin);
  for (int i = 0; i < kEllipseCorners; ++i) {
    float a = 2 * kPi * float(i) / kEllipseCorners;
    float x = (rx - margin) * std::cos(a), z = (rz - margin) * std::sin(a);
    hull->addPoint(btVector3(x, margin - halfHeight, z), false);
    hull->addPoint(btVector3(x, halfHeight - margin, z), false);
  }
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> MakeCollider(const Shape& s) {
  float r = std::max(s.radius, kMinSize);
  switch (s.kind) {
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(r);
    case ShapeKind::Box: {
      Vec3 h = s.halfExtents;
      return std::make_unique<btBoxShape>(
          btVector3(std::max(h.x, kMinSize), std::max(h.y, kMinSize), std::max(h.z, kMinSize)));
    }
    case ShapeKind::Capsule:
      // Bullet's height is the straight part between the caps.
      return std::make_unique<btCapsuleShape>(r, std::max(s.height - 2 * r, 0.0f));
    case ShapeKind::Cylinder: {
      float halfHeight = std::max(s.height * 0.5f, kMinSize);
      if (s.radiusZ != s.radius)
        return MakeEllipticCylinder(r, std::max(s.radiusZ, kMinSize), halfHeight);
      return std::make_unique<btCylinderShape>(btVector3(r, halfHeight, r));
    }
    case ShapeKind::Plane:
      break;
  }
  Vec3 n = s.planeNormal.Normalized();
  return std::make_unique<btStaticPlaneShape>(ToBt(n), s.planeOffset + Dot(n, s.center));
}

}  // namespace

BulletShape MakeBulletShape(const Shape& shape) {
  BulletShape out;
  out.collider = MakeCollider(shape);
  if (shape.kind != ShapeKind::Plane && !(shape.center == Vec3::Zero())) {
    auto compound = std::make_unique<btCompoundShape>(false, 1);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(shape.center)),
                            out.collider.get());
    out.compound = std::move(compound);
  }
  return out;
}

float InnerRadius(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
      return s.radius;
    case ShapeKind::Box:
      return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    case ShapeKind::Cylinder:
      return std::min({s.radius, s.radiusZ, s.height * 0.5f});
    case ShapeKind::Plane:
      break;
  }
  return 0;
}

}  // namespace engine::physics
