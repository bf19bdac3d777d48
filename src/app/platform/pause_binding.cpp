#include "app/platform/pause_binding.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/back_action.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "engine/ui/screen_rect.h"

namespace app {

namespace {

// Whether a finger on the control's centre would land on it.
bool Reachable(engine::Runtime& rt, const engine::Button& b) {
  const engine::GameObject& o = b.gameObject();
  const engine::GameObject* top =
      engine::Raycast(rt.scene(), rt.screenSize(), engine::ScreenCenter(o));
  return top && (top == &o || top->transform().IsChildOf(o.transform()));
}

// The shown actions for this state of the game, lowest order first (file
// order among equals).
std::vector<engine::BackAction*> Candidates(engine::Runtime& rt, bool hiddenOnly) {
  const bool paused = rt.time().timeScale == 0;
  std::vector<engine::BackAction*> out;
  for (engine::BackAction* a : rt.scene().FindObjectsOfType<engine::BackAction>()) {
    if (a->isActiveAndEnabled() && a->whilePaused == paused && (!hiddenOnly || a->whenHidden))
      out.push_back(a);
  }
  std::stable_sort(
      out.begin(), out.end(),
      [](const engine::BackAction* a, const engine::BackAction* b) { return a->order < b->order; });
  return out;
}

// Taps the action's button, or calls its onBack; false when it cannot act.
bool Act(engine::Runtime& rt, engine::BackAction& a, BackRoute* route) {
  if (engine::Button* b = a.gameObject().GetComponent<engine::Button>()) {
    if (!b->isActiveAndEnabled() || !b->interactable || !Reachable(rt, *b)) return false;
    b->Press();
    *route = BackRoute::kButton;
    return true;
  }
  a.onBack.Invoke();
  *route = BackRoute::kOperation;
  return true;
}

bool ActOnFirst(engine::Runtime& rt, bool hiddenOnly, BackRoute* route) {
  for (engine::BackAction* a : Candidates(rt, hiddenOnly))
    if (Act(rt, *a, route)) return true;
  return false;
}

}  // namespace

BackRoute PressBack(engine::Runtime& rt) {
  BackRoute route = BackRoute::kNothing;
  if (ActOnFirst(rt, false, &route)) return route;
  if (rt.time().timeScale == 0) {
    rt.time().timeScale = 1;
    return BackRoute::kTimeScale;
  }
  return BackRoute::kNothing;
}

bool PauseWhenHidden(engine::Runtime& rt) {
  if (rt.time().timeScale == 0) return false;
  BackRoute route;
  return ActOnFirst(rt, true, &route);
}

}  // namespace app
