// Where an element is on the screen, for the platform that draws it and for
// the tests and bots that tap it.
#pragma once

#include "engine/math.h"
#include "engine/ui/rect.h"

namespace engine {

class GameObject;

// Walks the chain of RectTransforms up to the nearest Canvas, which covers the
// whole screen. An object without a RectTransform takes its parent's rect.
Rect ScreenRect(const GameObject& o, Vec2 screenSize);
// On the screen of the object's runtime.
Rect ScreenRect(const GameObject& o);
Vec2 ScreenCenter(const GameObject& o);

}  // namespace engine
