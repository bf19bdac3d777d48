/*
 * Raw touch, mouse button and key events collect here between frames, and BeginFrame turns them
 * into the snapshot the game reads until the next call. A finger's record lasts from its press
 * until the frame that reports its end, and carries the position that the next delta is measured
 * from. Buttons and keys have separate pending and current state, so a short press between two
 * calls is still seen.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

Input::Finger* Input::FindFinger(int id) {
  for (Finger& f : fingers_) {
    // A lifted or cancelled finger stays listed until BeginFrame reports it, but takes no more
    // moves.
    if (f.id == id && !f.ended && !f.canceled) return &f;
  }
  return nullptr;
}

void Input::TouchDown(int fingerId, Vec2 position) {
  if (FindFinger(fingerId)) return;
  fingers_.push_back({fingerId, position, position, true, false, false});
}

void Input::TouchMove(int fingerId, Vec2 position) {
  if (Finger* f = FindFinger(fingerId)) f->position = position;
}

void Input::TouchUp(int fingerId, Vec2 position) {
  if (Finger* f = FindFinger(fingerId)) {
    f->position = position;
    f->ended = true;
  }
}

void Input::TouchCancel(int fingerId) {
  if (Finger* f = FindFinger(fingerId)) f->canceled = true;
}

void Input::MouseMove(Vec2 position) {
  mouse_ = position;
}

void Input::MouseButton(int button, bool down) {
  if (button < 0 || button >= 3) return;
  // Compared with the raw state, so a repeated down is not a second press.
  if (down && !rawHeld_[button]) pressedSinceFrame_[button] = true;
  if (!down && rawHeld_[button]) releasedSinceFrame_[button] = true;
  rawHeld_[button] = down;
}

void Input::Key(int key) {
  keysPending_.push_back(key);
}

bool Input::GetKeyDown(int key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

// Nothing is reported as ended or released, and the mouse position stays.
void Input::Reset() {
  fingers_.clear();
  touches_.clear();
  rawHeld_ = {};
  pressedSinceFrame_ = {};
  releasedSinceFrame_ = {};
  down_ = held_ = up_ = {};
  keysPending_.clear();
  keys_.clear();
}

void Input::BeginFrame() {
  // Fingers that ended or were cancelled last frame are gone now.
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // Pressed at x 10 and moved to 14 before the frame: Began at 14, delta zero.
    t.deltaPosition = f.began ? Vec2{} : f.position - f.framePosition;
    if (f.canceled) {
      t.phase = TouchPhase::Canceled;
    } else if (f.began) {
      // Also when down and up within one frame: the press now, the lift next frame.
      t.phase = TouchPhase::Began;
    } else if (f.ended) {
      t.phase = TouchPhase::Ended;
    } else {
      t.phase = (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    touches_.push_back(t);
    if (t.phase == TouchPhase::Began) {
      f.began = false;
    }
    f.framePosition = f.position;
  }
  std::erase_if(fingers_, [&](const Finger& f) {
    for (const Touch& t : touches_) {
      if (t.fingerId == f.id && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
        return true;
    }
    return false;
  });
  // Cut only after the erase, which needs the phase of every finger.
  if (!multiTouchEnabled && touches_.size() > 1) touches_.resize(1);

  for (int b = 0; b < 3; ++b) {
    down_[b] = pressedSinceFrame_[b];
    up_[b] = releasedSinceFrame_[b];
    held_[b] = rawHeld_[b] || down_[b];
    // A press and release between two frames still shows as down, then up.
    if (down_[b] && up_[b] && !rawHeld_[b]) {
      // The release is carried over: this frame shows down and held, the next only up.
      up_[b] = false;
      releasedSinceFrame_[b] = true;
    } else {
      releasedSinceFrame_[b] = false;
    }
    pressedSinceFrame_[b] = false;
  }
  keys_.swap(keysPending_);
  keysPending_.clear();
}

}  // namespace engine
