/*
 * Registers the menu's component types with the engine's registry, one call for each type.
 */
#include "menu/menu_components.h"

#include "engine/registry.h"
#include "menu/main_menu.h"
#include "menu/menu_links.h"
#include "menu/menu_preferences.h"
#include "menu/mixer_slider.h"
#include "menu/popup.h"
#include "menu/records_screen.h"
#include "menu/shape_layout.h"

// Each type registered here carries its own kComponentName; a new menu component needs its line
// here too.
void RegisterMenuComponents(engine::ComponentRegistry& registry) {
  registry.Register<MainMenu>();
  registry.Register<MoreGames>();
  registry.Register<RateUS>();
  registry.Register<MiniGameIndex>();
  registry.Register<PopUp>();
  registry.Register<MenuPreferences>();
  registry.Register<RecordsScreen>();
  registry.Register<ShapeLayout>();
  registry.Register<MixerSlider>();
}
