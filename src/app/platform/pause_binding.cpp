#include "app/platform/pause_binding.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "engine/ui/screen_rect.h"

namespace app {

namespace {

bool NameContains(const std::string& name, std::string_view word) {
  auto it = std::search(name.begin(), name.end(), word.begin(), word.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
  return it != name.end();
}

// Whether a finger on the control's centre would land on it.
bool Reachable(engine::Runtime& rt, const engine::Button& b) {
  const engine::GameObject& o = b.gameObject();
  const engine::GameObject* top =
      engine::Raycast(rt.scene(), rt.screenSize(), engine::ScreenCenter(o));
  return top && (top == &o || top->transform().IsChildOf(o.transform()));
}

bool PressNamedButton(engine::Runtime& rt, std::string_view word) {
  for (engine::Button* b : rt.scene().FindObjectsOfType<engine::Button>()) {
    if (b->isActiveAndEnabled() && b->interactable && NameContains(b->gameObject().name(), word) &&
        Reachable(rt, *b)) {
      b->Press();
      return true;
    }
  }
  return false;
}

bool CallOperation(engine::Runtime& rt, std::string_view operation) {
  for (const auto& object : rt.scene().objects()) {
    if (!object->activeInHierarchy() || object->destroyed()) continue;
    for (engine::Behaviour* b : object->components()) {
      if (!b->enabled) continue;
      const engine::ComponentInfo* info = rt.registry().Find(b->type());
      const engine::MethodInfo* m = info ? info->FindMethod(operation) : nullptr;
      if (m && m->parameter == engine::CallArg::Kind::None) {
        m->call(*b, engine::CallArg{});
        return true;
      }
    }
  }
  return false;
}

}  // namespace

BackRoute PressBack(engine::Runtime& rt) {
  if (rt.time().timeScale == 0) {
    if (PressNamedButton(rt, "Resume")) return BackRoute::kButton;
    if (CallOperation(rt, "ResumeButton")) return BackRoute::kOperation;
    rt.time().timeScale = 1;
    return BackRoute::kTimeScale;
  }
  for (std::string_view word : {"Back", "Pause", "Exit"})
    if (PressNamedButton(rt, word)) return BackRoute::kButton;
  if (CallOperation(rt, "PauseButton")) return BackRoute::kOperation;
  return BackRoute::kNothing;
}

bool PauseWhenHidden(engine::Runtime& rt) {
  if (rt.time().timeScale == 0) return false;
  return PressNamedButton(rt, "Pause") || CallOperation(rt, "PauseButton");
}

}  // namespace app
