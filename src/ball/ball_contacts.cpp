// What a delivery has done when the ball touches another body.
#include "ball/ball_controller.h"
#include "engine/physics_components.h"
#include "menu/main_menu.h"

void BallControllerScript::OnCollisionEnter(const engine::Collision& collision) {
  Pitch(collision);
  if (MainMenu::practiceMode) return;
  // next: the striker's stumps and the bowler's-end stumps
}

void BallControllerScript::OnTriggerExit(engine::Collider&) {
  if (MainMenu::practiceMode) return;
  // next: the wide and the boundary
}
