#include "batting/batting_components.h"

#include "batting/batsman.h"
#include "batting/input_controller.h"
#include "batting/swipe_manager.h"

void RegisterBattingComponents(engine::ComponentRegistry& registry) {
  registry.Register<SwipeManager>();
  registry.Register<Batsman>();
  registry.Register<InputController>();
}
