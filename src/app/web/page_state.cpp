// A small read-out of the game for the page (and its browser test): which
// scene runs, what the scoreboard says, and where a finger would find a
// control, as JSON.
#include <emscripten.h>

#include <string>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"
#include "match/game_manager.h"

namespace {

std::string Bool(bool b) {
  return b ? "true" : "false";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* owc_page_state() {
  static std::string json;
  json = "{";
  if (engine::Runtime::HasCurrent()) {
    engine::Runtime& rt = engine::Runtime::Current();
    const engine::Vec2 screen = rt.screenSize();
    json += "\"scene\":\"" + rt.scene().name() + "\"";
    json += ",\"frames\":" + std::to_string(rt.time().frameCount);
    json += ",\"paused\":" + Bool(rt.time().timeScale == 0);
    json += ",\"width\":" + std::to_string(int(screen.x));
    json += ",\"height\":" + std::to_string(int(screen.y));
    if (const GameManager* gm = GameManager::instance; gm && rt.scene().name() == "Cricket") {
      json += ",\"runs\":" + std::to_string(gm->runs);
      json += ",\"wickets\":" + std::to_string(gm->Wickets);
      json += ",\"overs\":" + std::to_string(gm->overs);
      json += ",\"ballInOver\":" + std::to_string(gm->BallInOver);
      json += ",\"released\":" + Bool(GameManager::ThrowButtonPressed);
      if (const BallControllerScript* ball = BallControllerScript::instance) {
        json += ",\"ballInFlight\":" + Bool(ball->isBallThrown);
        json += ",\"ballZ\":" + std::to_string(ball->transform().position().z);
      }
    }
  }
  json += "}";
  return json.c_str();
}

// The centre of the named control in the game's pixels (origin bottom left)
// when it is shown and a tap there reaches it, else null.
EMSCRIPTEN_KEEPALIVE const char* owc_tap_point(const char* name) {
  static std::string json;
  json = "null";
  if (!engine::Runtime::HasCurrent()) return json.c_str();
  engine::Runtime& rt = engine::Runtime::Current();
  engine::GameObject* o = rt.scene().Find(name);
  if (!o || !o->activeInHierarchy()) return json.c_str();
  const engine::Vec2 at = engine::ScreenCenter(*o);
  for (engine::GameObject* hit = rt.ui().Raycast(at); hit;) {
    if (hit == o) {
      json = "{\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y) + "}";
      break;
    }
    engine::Transform* parent = hit->transform().parent();
    hit = parent ? &parent->gameObject() : nullptr;
  }
  return json.c_str();
}

}  // extern "C"
