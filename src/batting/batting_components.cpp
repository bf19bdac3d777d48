/*
 * Passes each batting component type listed here to the registry; a further type needs its own
 * Register line here before this function makes it nameable in scenes.
 */
#include "batting/batting_components.h"

#include "batting/bat_controller.h"
#include "batting/bat_swipe_panel.h"
#include "batting/batsman.h"
#include "batting/batting_ball_delay_manager.h"
#include "batting/input_controller.h"
#include "batting/swipe_manager.h"

void RegisterBattingComponents(engine::ComponentRegistry& registry) {
  registry.Register<SwipeManager>();
  registry.Register<Batsman>();
  registry.Register<InputController>();
  registry.Register<BatControllerScript>();
  registry.Register<BatSwipePanelScript>();
  registry.Register<BattingBallDelayManager>();
}
