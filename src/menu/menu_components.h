// The menu's components, for scene files to name.
#pragma once

namespace engine {
class ComponentRegistry;
}

// MainMenu, MoreGames, RateUS, MiniGameIndex, PopUp and MixerSlider.
void RegisterMenuComponents(engine::ComponentRegistry& registry);
