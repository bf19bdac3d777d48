// A small read-out of the game for the page (and its browser test): which
// scene runs, what the scoreboard says, and where a finger would find a
// control, as JSON.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"
#include "match/game_manager.h"

namespace {

// Kept until the next call: the page reads it through the pointer returned.
const char* Keep(const nlohmann::ordered_json& value, std::string& text) {
  text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* owc_page_state() {
  static std::string text;
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  if (engine::Runtime::HasCurrent()) {
    engine::Runtime& rt = engine::Runtime::Current();
    const engine::Vec2 screen = rt.screenSize();
    state["scene"] = rt.scene().name();
    state["frames"] = rt.time().frameCount;
    state["paused"] = rt.time().timeScale == 0;
    state["width"] = int(screen.x);
    state["height"] = int(screen.y);
    if (const GameManager* gm = GameManager::instance; gm && rt.scene().name() == "Cricket") {
      state["runs"] = gm->runs;
      state["wickets"] = gm->Wickets;
      state["overs"] = gm->overs;
      state["ballInOver"] = gm->BallInOver;
      state["released"] = GameManager::ThrowButtonPressed;
      if (const BallControllerScript* ball = BallControllerScript::instance) {
        state["ballInFlight"] = ball->isBallThrown;
        state["ballZ"] = ball->transform().position().z;
      }
    }
  }
  return Keep(state, text);
}

// The centre of the named control in the game's pixels (origin bottom left)
// when it is shown and a tap there reaches it, else null.
EMSCRIPTEN_KEEPALIVE const char* owc_tap_point(const char* name) {
  static std::string text;
  nlohmann::ordered_json point;  // null unless a tap reaches the control
  if (!engine::Runtime::HasCurrent()) return Keep(point, text);
  engine::Runtime& rt = engine::Runtime::Current();
  engine::GameObject* o = rt.scene().Find(name);
  if (!o || !o->activeInHierarchy()) return Keep(point, text);
  const engine::Vec2 at = engine::ScreenCenter(*o);
  for (engine::GameObject* hit = rt.ui().Raycast(at); hit;) {
    if (hit == o) {
      point = {{"x", at.x}, {"y", at.y}};
      break;
    }
    engine::Transform* parent = hit->transform().parent();
    hit = parent ? &parent->gameObject() : nullptr;
  }
  return Keep(point, text);
}

}  // extern "C"
