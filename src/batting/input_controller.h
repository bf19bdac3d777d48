// Hands the strokes of the SwipeManager on its own object to the scene's
// batsman, one shot per direction. Long presses play nothing.
#pragma once

#include "batting/swipe_action.h"
#include "engine/behaviour.h"
#include "engine/registry.h"

class Batsman;

class InputController : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "InputController";
  static void Fields(engine::FieldSet<InputController>& f);

  void Start();
  void HandleSwipe(SwipeAction action);
  void HandleLongPress(SwipeAction action);

  // Replaced in Start by the first Batsman in the scene.
  Batsman* batsman = nullptr;
};
