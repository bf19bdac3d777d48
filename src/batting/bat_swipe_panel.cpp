#include "batting/bat_swipe_panel.h"

#include <cmath>

#include "batting/bat_controller.h"
#include "engine/runtime.h"
#include "engine/ui/pointer_event.h"
#include "match/game_manager.h"

float BatYawForDrag(engine::Vec2 d) {
  return -(std::atan2(d.y, d.x) * engine::kRad2Deg + 90);
}

void BatSwipePanelScript::Awake() {
  instance = this;
  // A second finger would only disturb the aim.
  engine::input().multiTouchEnabled = false;
}

void BatSwipePanelScript::OnBeginDrag(const engine::PointerEvent& e) {
  startTouchPosition = e.position;
}

void BatSwipePanelScript::OnDrag(const engine::PointerEvent& e) {
  // Any movement arms the swing, even one too short to aim or one after the swing.
  GameManager::isBatPannelSwiped = true;
  newTouchPosition = e.position;
  BatControllerScript* bat = BatControllerScript::instance;
  if (!bat || bat->IsBatSwinged()) return;
  // Measured over the whole drag, not the last movement.
  const engine::Vec2 d = newTouchPosition - startTouchPosition;
  if (d.Length() >= minDrag) bat->BattingTimeSwappedPanelValue = BatYawForDrag(d);
}
