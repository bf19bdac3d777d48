#include "batting/batting_components.h"

#include "batting/swipe_manager.h"

void RegisterBattingComponents(engine::ComponentRegistry& registry) {
  registry.Register<SwipeManager>();
}
