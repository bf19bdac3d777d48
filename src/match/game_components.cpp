/*
 * Fills a registry with the game's component types: the menu, batting and presentation groups are
 * added by their own functions, and the remaining types one by one.
 */
#include "match/game_components.h"

#include "ball/ball_controller.h"
#include "batting/batting_components.h"
#include "bowling/bowling_side_icon.h"
#include "bowling/canvas_manager.h"
#include "bowling/marker_dragger.h"
#include "bowling/speed_meter_sweep.h"
#include "match/game_manager.h"
#include "match/translate_object.h"
#include "menu/menu_components.h"
#include "presentation/audio_manager.h"
#include "presentation/presentation_components.h"
#include "presentation/sequence_hooks.h"
#include "presentation/stumps_controller.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterMenuComponents(registry);
  RegisterBattingComponents(registry);
  RegisterPresentationComponents(registry);
  // These types are registered directly, including a few from the presentation folder, so look
  // both here and in the group functions before adding a type, to keep it from being registered
  // twice.
  registry.Register<GameManager>();
  registry.Register<BallControllerScript>();
  registry.Register<translateobject>();
  registry.Register<SpeedMeterSweep>();
  registry.Register<MarkerDraggerScript>();
  registry.Register<BowlingSideIcon>();
  registry.Register<CanvasManagerScript>();
  registry.Register<AudioManagerScript>();
  registry.Register<StumpsControllerScript>();
  registry.Register<checkIfAninmationStart>();
  registry.Register<checkIfAninmationPlayed>();
}
