#include "engine/physics/bullet_shape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "engine/physics/bullet_convert.h"

namespace engine::physics {
namespace {

// Keeps degenerate descriptions from reaching Bullet as zero or negative sizes.
constexpr float kMinSize = 1e-4f;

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
    case ShapeKind::Cylinder:
      return std::make_unique<btCylinderShape>(
          btVector3(r, std::max(s.height * 0.5f, kMinSize), r));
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
      return std::min(s.radius, s.height * 0.5f);
    case ShapeKind::Plane:
      break;
  }
  return 0;
}

}  // namespace engine::physics
