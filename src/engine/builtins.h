// The engine's own components, known to every runtime's registry.
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterBuiltins(ComponentRegistry& registry);

}  // namespace engine
