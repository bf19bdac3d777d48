// The presentation's components and the pitch marker, for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterPresentationComponents(engine::ComponentRegistry& registry);
