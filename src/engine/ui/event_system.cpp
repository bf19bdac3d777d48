/*
 * Follows one pointer from press to release and turns it into slider values, drag hooks and
 * clicks. Process is the entry point: with nothing held it looks for a new press, otherwise it
 * feeds Move and then Release for the held pointer. Press picks the control and the drag handler
 * once, and later steps look them up again through Resolve before acting. Positions arrive in
 * points and are converted with ToPixels for hit tests, the drag threshold and sliders.
 */
#include "engine/ui/event_system.h"

#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/raycast.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

template <class T>
T* Live(const GameObject* o) {
  T* c = o ? o->GetComponent<T>() : nullptr;
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

// Disabled controls are passed over in favour of an ancestor, but a button that is merely not
// interactable is still chosen and absorbs the tap.
GameObject* ControlOf(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (Live<Slider>(&o) || Live<Button>(&o)) return &o;
  }
  return nullptr;
}

bool HandlesDrag(const GameObject& o) {
  for (const Behaviour* b : o.components()) {
    if (b->isActiveAndEnabled() && (b->type().onBeginDrag || b->type().onDrag)) return true;
  }
  return false;
}

GameObject* DragHandlerOf(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (HandlesDrag(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

void SendDrag(GameObject& o, const PointerEvent& e, bool begin) {
  // A copy: a hook may add components.
  std::vector<Behaviour*> components(o.components().begin(), o.components().end());
  for (Behaviour* b : components) {
    auto hook = begin ? b->type().onBeginDrag : b->type().onDrag;
    if (hook && b->isActiveAndEnabled()) hook(*b, e);
  }
}

const Touch* FindTouch(const Input& in, int fingerId) {
  for (const Touch& t : in.touches()) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

}  // namespace

EventSystem::Ref EventSystem::RefTo(GameObject* o) {
  return o ? Ref{o, o->id()} : Ref{};
}

// Needs both the id and the address to match in the current scene, so a stale reference gives
// null.
GameObject* EventSystem::Resolve(Ref r) const {
  if (!r.object) return nullptr;
  // The pointer is only compared: the object it named may be gone.
  GameObject* o = runtime_.scene().FindById(r.id);
  return o == r.object && !o->destroyed() ? o : nullptr;
}

GameObject* EventSystem::Raycast(Vec2 pixel) const {
  return engine::Raycast(runtime_.scene(), runtime_.screenSize(), pixel);
}

void EventSystem::Process() {
  const Input& in = runtime_.input();
  if (!held_) {
    // Release leaves this flag alone, so IsPointerOverUi still answers for the press during that
    // frame.
    overUi_ = false;
    if (in.touchCount() > 0) {
      const Touch& t = in.GetTouch(0);
      if (t.phase == TouchPhase::Began) Press(t.fingerId, t.position);
    } else if (in.GetMouseButtonDown(0)) {
      Press(kMousePointerId, in.mousePosition());
    }
    return;
  }
  if (pointerId_ == kMousePointerId) {
    Move(in.mousePosition());
    if (!in.GetMouseButton(0)) Release(in.mousePosition());
    return;
  }
  const Touch* t = FindTouch(in, pointerId_);
  if (!t || t->phase == TouchPhase::Canceled) {
    held_ = dragging_ = false;  // a cancelled touch neither clicks nor drags on
    return;
  }
  // Move runs before Release, so a jump past the threshold in the last frame can still become a
  // drag and suppress the click.
  Move(t->position);
  if (t->phase == TouchPhase::Ended) Release(t->position);
}

void EventSystem::Press(int pointerId, Vec2 position) {
  held_ = true;
  dragging_ = false;
  pointerId_ = pointerId;
  pressPosition_ = position_ = position;
  GameObject* hit = Raycast(runtime_.input().ToPixels(position));
  overUi_ = hit != nullptr;
  GameObject* control = ControlOf(hit);
  control_ = RefTo(control);
  // A slider keeps the pointer to itself.
  dragHandler_ = Live<Slider>(control) ? Ref{} : RefTo(DragHandlerOf(hit));
  SlideTo(position);
}

void EventSystem::Move(Vec2 position) {
  Vec2 delta = position - position_;
  if (delta == Vec2{}) return;
  position_ = position;
  SlideTo(position);

  GameObject* handler = Resolve(dragHandler_);
  if (!handler || !handler->activeInHierarchy()) return;
  PointerEvent e{position, pressPosition_, delta, pointerId_};
  if (!dragging_) {
    const Input& in = runtime_.input();
    // On a 2560x1440 screen the scale is 2, so a threshold of 5 becomes 10 pixels, and exactly 10
    // is not yet a drag.
    float threshold = dragThreshold * CanvasScale(runtime_.screenSize());
    if (Distance(in.ToPixels(position), in.ToPixels(pressPosition_)) <= threshold) return;
    // Set before the hook runs. This first event's delta covers one frame, while pressPosition
    // gives the whole distance.
    dragging_ = true;
    SendDrag(*handler, e, true);
  }
  SendDrag(*handler, e, false);
}

void EventSystem::Release(Vec2 position) {
  held_ = false;
  bool dragged = dragging_;
  dragging_ = false;
  if (dragged) return;
  GameObject* control = Resolve(control_);
  Button* button = Live<Button>(control);
  // Raycasting again and climbing to the control lets a release on another child of the same
  // button count.
  if (button && ControlOf(Raycast(runtime_.input().ToPixels(position))) == control) button->Press();
}

void EventSystem::SlideTo(Vec2 position) {
  GameObject* control = Resolve(control_);
  Slider* slider = Live<Slider>(control);
  if (!slider || !slider->interactable) return;
  slider->SetValue(slider->ValueAt(ScreenRect(*control), runtime_.input().ToPixels(position).x));
}

}  // namespace engine
