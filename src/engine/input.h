// Touches and the mouse as the game sees them: positions in points, x to the
// right and y upwards. A point is a screen pixel divided by pixelsPerPoint,
// which the platform sets from the screen's density (1/160 inch where it knows
// it, as a phone's density-independent pixel), so that a drag of so many
// points is the same finger movement on any screen. Where the density is not
// known (the simulator, tests, offscreen drawing) a point is a pixel.
// Platforms, tests and bots feed raw events between frames; BeginFrame turns
// them into this frame's phases.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // ---- What the game reads during a frame ----
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_[i]; }
  std::span<const Touch> touches() const { return touches_; }
  bool GetMouseButtonDown(int button) const { return button >= 0 && button < 3 && down_[button]; }
  bool GetMouseButton(int button) const { return button >= 0 && button < 3 && held_[button]; }
  bool GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && up_[button]; }
  Vec2 mousePosition() const { return mouse_; }
  bool GetKeyDown(int key) const;

  // Off: only the first finger down is reported.
  bool multiTouchEnabled = true;

  // Screen pixels per point; never below 1.
  float pixelsPerPoint = 1;
  Vec2 ToPixels(Vec2 points) const { return points * pixelsPerPoint; }
  Vec2 ToPoints(Vec2 pixels) const { return pixels / pixelsPerPoint; }

  // ---- What platforms, tests and bots feed ----
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId, Vec2 position);
  void TouchCancel(int fingerId);
  void MouseMove(Vec2 position);
  void MouseButton(int button, bool down);
  void Key(int key);
  // Forget everything held (focus lost, scene change in tests).
  void Reset();

  void BeginFrame();

 private:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 framePosition;  // where it was at the last frame
    bool began = false, ended = false, canceled = false;
  };
  Finger* FindFinger(int id);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 mouse_;
  std::array<bool, 3> rawHeld_{}, pressedSinceFrame_{}, releasedSinceFrame_{};
  std::array<bool, 3> down_{}, held_{}, up_{};
  std::vector<int> keysPending_, keys_;
};

}  // namespace engine
