// The presentation's components, for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterPresentationComponents(engine::ComponentRegistry& registry);
