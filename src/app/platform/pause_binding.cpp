#include "app/platform/pause_binding.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"

namespace app {

namespace {

bool NameContains(const std::string& name, std::string_view word) {
  auto it = std::search(name.begin(), name.end(), word.begin(), word.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
  return it != name.end();
}

bool PressNamedButton(engine::Scene& scene, std::string_view word) {
  for (engine::Button* b : scene.FindObjectsOfType<engine::Button>()) {
    if (b->enabled && b->interactable && NameContains(b->gameObject().name(), word)) {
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

PauseRoute TogglePause(engine::Runtime& rt) {
  bool paused = rt.time().timeScale == 0;
  if (PressNamedButton(rt.scene(), paused ? "Resume" : "Pause")) return PauseRoute::kButton;
  if (CallOperation(rt, paused ? "ResumeButton" : "PauseButton")) return PauseRoute::kOperation;
  rt.time().timeScale = paused ? 1.0f : 0.0f;
  return PauseRoute::kTimeScale;
}

}  // namespace app
