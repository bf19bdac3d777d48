// The bat's blade as a physics body. Between swings it is held in the
// batsman's backlift, above the height of any delivery, so that a ball the
// swing misses (or that is never swung at) passes untouched. A swing that
// strikes the ball puts the blade's face against it: the touch reaches the
// blade's contact sensor, and since the blade lands at rest it leaves the
// launch off the bat exactly as the swing made it.
#pragma once

#include "engine/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Where the bat (the blade's object) goes so that its face, turned as the bat
// now is, lies against `ball` on the side the bat's forward points to, the
// ball meeting it a little above the toe. Without a blade collider the bat
// stays where it is.
engine::Vec3 BatAgainstBall(const engine::Transform& bat, const engine::GameObject& ball);

// Puts the bat at `position` (world) at once, its blade body landing there
// without sweeping the way between.
void PlaceBat(engine::Transform& bat, engine::Vec3 position);
