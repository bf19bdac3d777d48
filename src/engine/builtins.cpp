#include "engine/builtins.h"

#include "engine/physics_components.h"

namespace engine {

void RegisterBuiltins(ComponentRegistry& registry) {
  RegisterPhysicsComponents(registry);
}

}  // namespace engine
