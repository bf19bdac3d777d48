// A scene object drawn as a cricketer: where it stands, what its Animator
// says it is doing, and the kit its renderer's materials give it (slot 0
// shirt and cap, slot 1 trousers; one slot dresses both).
#pragma once

#include <span>
#include <string>

#include "app/window/figure.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace app {

// Only the animator bools in `poseFlags` (those some pose reacts to) are read.
gfx::FigureInput FigureFromObject(const engine::GameObject& object,
                                  const engine::MeshRenderer& renderer, gfx::FigureRole role,
                                  std::span<const std::string> poseFlags);

}  // namespace app
