// Turns the pointer into interface events, once a frame before the game's
// updates: taps on buttons, presses and drags on sliders, and drags on
// panels. One pointer is followed at a time: the first finger, or the left
// mouse button when no finger is down, the mouse standing in for a finger.
//
// A press goes to the topmost element under the pointer (see raycast.h). The
// nearest button or slider in its parent chain (itself first) is the control
// pressed. A slider takes the value under the pointer at once and on every
// movement. Otherwise, once the pointer has moved further than dragThreshold
// from where it went down, the nearest object in the chain with components
// that have OnBeginDrag/OnDrag hooks gets OnBeginDrag, then OnDrag on that
// frame and every later movement, until the release. A button clicks when
// the release is over it and the press did not become a drag.
#pragma once

#include <cstdint>

#include "engine/math.h"

namespace engine {

class GameObject;
class Runtime;

class EventSystem {
 public:
  explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Called by the runtime right after the frame's input is read.
  void Process();

  // The topmost element of the active scene under a pixel (not a point) that catches the
  // pointer.
  GameObject* Raycast(Vec2 pixel) const;
  // Whether the pointer held now (or released this frame) went down on the
  // interface, so that game controls can leave it alone.
  bool IsPointerOverUi() const { return overUi_; }
  bool dragging() const { return dragging_; }

  // In reference pixels; scaled with the canvas.
  float dragThreshold = 5;

 private:
  // Objects may be destroyed or their scene replaced while the pointer is
  // held, so they are looked up again before each use.
  struct Ref {
    GameObject* object = nullptr;
    uint64_t id = 0;
  };
  static Ref RefTo(GameObject* o);
  GameObject* Resolve(Ref r) const;

  void Press(int pointerId, Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void SlideTo(Vec2 position);

  Runtime& runtime_;
  bool held_ = false;
  bool overUi_ = false;
  bool dragging_ = false;
  int pointerId_ = 0;
  Vec2 pressPosition_;
  Vec2 position_;
  Ref control_;      // button or slider pressed
  Ref dragHandler_;  // who gets the drag hooks
};

}  // namespace engine
