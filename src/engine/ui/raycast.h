// Which element of the interface a pointer is over.
#pragma once

#include "engine/math.h"

namespace engine {

class GameObject;
class Scene;

// Whether the object has a shown, enabled part that stops the pointer: an
// image or text marked as a raycast target, or a button or slider, which
// catch the pointer over their rect even without a picture.
bool CatchesPointer(const GameObject& o);

// The topmost element under `pixel` that catches the pointer, or null. Hidden
// objects and disabled canvases are skipped. Higher canvas sortingOrder is on
// top; within a canvas, what draws later is on top: children over their
// parent, later siblings over earlier ones.
GameObject* Raycast(const Scene& scene, Vec2 screenSize, Vec2 pixel);

}  // namespace engine
