// How two touching bodies' materials combine; private to the physics layer.
#pragma once

namespace engine::physics {

// Makes every Bullet contact in the process use the average of the two bodies' bounciness,
// friction and rolling friction, instead of Bullet's products (under which a dead ground would
// make any ball dead). Bullet keeps these rules in globals; setting them again is harmless.
void UseAverageMaterials();

}  // namespace engine::physics
