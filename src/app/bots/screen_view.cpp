/*
 * Finds interface objects by name and works out where a finger can hit them. Each call searches
 * the scene again, so no pointer is kept between frames, and a name that is not found reads as
 * hidden, without text and out of reach.
 */
#include "app/bots/screen_view.h"

#include "app/bots/finger.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"

namespace bots {

engine::GameObject* FindObject(engine::Runtime& rt, std::string_view name) {
  return rt.scene().Find(name);
}

bool Shown(engine::Runtime& rt, std::string_view name) {
  engine::GameObject* o = FindObject(rt, name);
  return o && o->activeInHierarchy();
}

std::string TextOf(engine::Runtime& rt, std::string_view name) {
  engine::GameObject* o = FindObject(rt, name);
  const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : std::string{};
}

std::optional<engine::Vec2> TapPoint(engine::Runtime& rt, std::string_view name) {
  engine::GameObject* o = FindObject(rt, name);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  engine::Vec2 at = engine::ScreenCenter(*o);
  // The topmost element there must be the control itself or a part of it.
  for (engine::GameObject* hit = rt.ui().Raycast(at); hit;) {
    // The ray is cast in screen coordinates, but touches are given in the input's points, hence
    // the conversion on return.
    if (hit == o) return rt.input().ToPoints(at);
    // Climbing the parents lets a label inside a button count as the button; an unrelated panel on
    // top climbs to its root without a match and gives no point.
    engine::Transform* parent = hit->transform().parent();
    hit = parent ? &parent->gameObject() : nullptr;
  }
  return std::nullopt;
}

bool TapIfReachable(engine::Runtime& rt, Finger& finger, std::string_view name) {
  std::optional<engine::Vec2> at = TapPoint(rt, name);
  if (!at) return false;
  // This only queues the tap; the press reaches the input through later Feed calls.
  finger.Tap(*at);
  return true;
}

}  // namespace bots
