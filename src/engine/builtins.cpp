#include "engine/builtins.h"

#include "engine/ui/ui_components.h"

namespace engine {

void RegisterBuiltins(ComponentRegistry& registry) {
  RegisterUiComponents(registry);
}

}  // namespace engine
