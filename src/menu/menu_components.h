// The menu's components, for scene files to name.
#pragma once

namespace engine {
class ComponentRegistry;
}

// MainMenu, MoreGames, RateUS, MiniGameIndex and PopUp.
void RegisterMenuComponents(engine::ComponentRegistry& registry);
