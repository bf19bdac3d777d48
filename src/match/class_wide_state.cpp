/*
 * Leaves each reset to the class that owns the state, so another class gaining such state needs
 * its own call here.
 */
#include "match/class_wide_state.h"

#include "ball/ball_controller.h"
#include "batting/input_helper.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"
#include "presentation/camera_controller.h"

void ResetClassWideState() {
  MainMenu::ResetMatchSettings();
  GameManager::ResetClassState();
  BallControllerScript::ResetClassState();
  CameraControllerScript::ResetClassState();
  InputHelper::ResetClassState();
}
