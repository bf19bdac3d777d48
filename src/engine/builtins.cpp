/*
 * Fills a component registry with the engine's physics components, then its model components.
 */
#include "engine/builtins.h"

#include "engine/model_components.h"
#include "engine/physics_components.h"

namespace engine {

void RegisterBuiltins(ComponentRegistry& registry) {
  RegisterPhysicsComponents(registry);
  RegisterModelComponents(registry);
}

}  // namespace engine
