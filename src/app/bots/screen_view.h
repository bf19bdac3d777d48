// What a player sees of the interface: controls by name, whether they are on
// screen, their texts, and where a finger can reach them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace bots {

class Finger;

engine::GameObject* FindObject(engine::Runtime& rt, std::string_view name);
bool Shown(engine::Runtime& rt, std::string_view name);
// The text of the object's label, or "" when it has none.
std::string TextOf(engine::Runtime& rt, std::string_view name);
// The control's centre, in the input's points, when it is on screen and nothing covers it
// there.
std::optional<engine::Vec2> TapPoint(engine::Runtime& rt, std::string_view name);
// Taps the control if a finger can reach it; false when it cannot.
bool TapIfReachable(engine::Runtime& rt, Finger& finger, std::string_view name);

}  // namespace bots
