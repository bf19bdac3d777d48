/*
 * Start finds the batsman and subscribes to the SwipeManager beside it; each finished stroke then
 * reaches HandleSwipe, which uses its direction as an index into a table of shots.
 */
#include "batting/input_controller.h"

#include <iterator>

#include "batting/batsman.h"
#include "batting/swipe_manager.h"
#include "engine/scene.h"

namespace {

// Indexed by SwipeDirection; None plays nothing.
constexpr void (Batsman::*kShots[])() = {
    nullptr,
    &Batsman::SwipeUp,
    &Batsman::SwipeUpRight,
    &Batsman::SwipeRight,
    &Batsman::SwipeDownRight,
    &Batsman::SwipeDown,
    &Batsman::SwipeDownLeft,
    &Batsman::SwipeLeft,
    &Batsman::SwipeUpLeft,
};

}  // namespace

void InputController::Fields(engine::FieldSet<InputController>& f) {
  f("batsman", &InputController::batsman);
}

void InputController::Start() {
  batsman = scene().FindObjectOfType<Batsman>();
  if (SwipeManager* swipes = GetComponent<SwipeManager>()) {
    // Both listeners capture this, so the controller must exist whenever the events fire.
    swipes->onSwipe.AddListener([this](SwipeAction a) { HandleSwipe(a); });
    swipes->onLongPress.AddListener([this](SwipeAction a) { HandleLongPress(a); });
  }
}

void InputController::HandleSwipe(SwipeAction action) {
  // Going through uint32_t turns a negative direction into a huge index, so one upper-bound test
  // rejects both ends.
  const auto i = static_cast<size_t>(static_cast<uint32_t>(action.direction));
  if (!batsman || i >= std::size(kShots)) return;
  if (const auto shot = kShots[i]) (batsman->*shot)();
}

void InputController::HandleLongPress(SwipeAction) {}
