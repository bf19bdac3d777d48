#include "engine/builtins.h"

#include "engine/model_components.h"

namespace engine {

void RegisterBuiltins(ComponentRegistry& registry) {
  RegisterModelComponents(registry);
}

}  // namespace engine
