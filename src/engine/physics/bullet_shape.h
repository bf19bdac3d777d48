// Builds the Bullet collision shape for a Shape; private to the physics layer.
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/shape.h"

namespace engine::physics {

// Owns the shape Bullet collides with; an off-centre collider sits in a one-child compound.
struct BulletShape {
  std::unique_ptr<btCollisionShape> collider;
  std::unique_ptr<btCollisionShape> compound;
  btCollisionShape* root() const { return compound ? compound.get() : collider.get(); }
};

BulletShape MakeBulletShape(const Shape& shape);

// Radius of the largest sphere around the collider's centre that fits inside it: how far the
// body may move in a step before continuous collision must take over.
float InnerRadius(const Shape& shape);

}  // namespace engine::physics
