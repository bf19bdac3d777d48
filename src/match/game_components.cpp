#include "match/game_components.h"

#include "match/game_manager.h"
#include "match/translate_object.h"
#include "menu/main_menu.h"
#include "presentation/audio_manager.h"
#include "presentation/sequence_hooks.h"
#include "presentation/stumps_controller.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>();
  registry.Register<MainMenu>();
  registry.Register<translateobject>();
  registry.Register<AudioManagerScript>();
  registry.Register<StumpsControllerScript>();
  registry.Register<checkIfAninmationStart>();
  registry.Register<checkIfAninmationPlayed>();
}
