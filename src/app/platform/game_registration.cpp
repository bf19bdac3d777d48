/*
 * Fills the runtime's component registry and scene list; each of the two headers is probed on its
 * own at compile time, so one may be used while the other is absent.
 */
#include "app/platform/game_registration.h"

#include "engine/runtime.h"

#if __has_include("match/game_components.h")
#include "match/game_components.h"
#define OWC_GAME_COMPONENTS 1
#endif
#if __has_include("match/game_scenes.h")
#include "match/game_scenes.h"
#define OWC_GAME_SCENES 1
#endif

namespace app {

void RegisterGame(engine::Runtime& rt) {
#ifdef OWC_GAME_COMPONENTS
  RegisterGameComponents(rt.registry());
#endif
#ifdef OWC_GAME_SCENES
  RegisterGameScenes(rt.scenes());
#else
  rt.scenes().Register("MainMenu", 0, "scenes/MainMenu.toml");
  rt.scenes().Register("Cricket", 1, "scenes/Cricket.toml");
#endif
}

}  // namespace app
