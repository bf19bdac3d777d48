// Registers the engine's own components, so scene files can name them.
#pragma once

namespace engine {

class ComponentRegistry;
void RegisterBuiltins(ComponentRegistry& registry);

}  // namespace engine
