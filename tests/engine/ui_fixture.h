// Interface trees built in code, and a pointer driven one frame at a time.
#pragma once

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_rect.h"

namespace ui_test {

using engine::Vec2;

// Which device UiWorld imitates; the same test code can run with either.
enum class Pointer { Touch, Mouse };

inline const char* Name(Pointer p) {
  return p == Pointer::Touch ? "touch" : "mouse";
}

// A runtime with helpers; each case of a table may build its own.
struct UiWorld {
  engine::Runtime rt;
  // Bound to `rt`, so it has to stay declared after it.
  engine::Scene& scene = rt.scene();
  Pointer pointer = Pointer::Touch;

  engine::GameObject& MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    engine::GameObject& o = scene.CreateObject(name);
    o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
  }

  // `center` is in reference pixels from the parent's bottom-left corner.
  engine::GameObject& MakeBox(const char* name, engine::GameObject& parent, Vec2 center,
                              Vec2 size) {
    engine::GameObject& o = scene.CreateObject(name, &parent.transform());
    auto& rt = o.AddComponent<engine::RectTransform>();
    // With the anchor on the parent's corner and the pivot left at its default middle, `center`
    // really is the box's centre.
    rt.SetAnchor({0, 0});
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return o;
  }

  engine::Button& MakeButton(const char* name, engine::GameObject& parent, Vec2 center, int& clicks,
                             Vec2 size = {200, 80}) {
    auto& b = MakeBox(name, parent, center, size).AddComponent<engine::Button>();
    // The listener keeps a reference to the caller's counter, so `clicks` must outlive any press
    // on this button.
    b.onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  // The name must belong to an object in the scene, as the result is dereferenced directly. The
  // answer is in pixels, which match pointer coordinates only while pixelsPerPoint is 1.
  Vec2 Center(const char* name) { return engine::ScreenCenter(*scene.Find(name)); }

  // Posts the event, then steps one frame so that the interface sees it. The mouse is moved first
  // because its button event carries no position.
  void Down(Vec2 p) {
    if (pointer == Pointer::Touch) {
      rt.input().TouchDown(0, p);
    } else {
      rt.input().MouseMove(p);
      rt.input().MouseButton(0, true);
    }
    rt.Step(engine::kFixedFrame);
  }
  void MoveTo(Vec2 p) {
    if (pointer == Pointer::Touch) {
      rt.input().TouchMove(0, p);
    } else {
      rt.input().MouseMove(p);
    }
    rt.Step(engine::kFixedFrame);
  }
  void Up(Vec2 p) {
    if (pointer == Pointer::Touch) {
      rt.input().TouchUp(0, p);
    } else {
      rt.input().MouseMove(p);
      rt.input().MouseButton(0, false);
    }
    rt.Step(engine::kFixedFrame);
  }
  // Takes two frames, so press and release are seen in separate steps.
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
};

// Googletest builds a new fixture for each test, so no runtime or scene is shared between them.
class UiTest : public ::testing::Test, public UiWorld {};

}  // namespace ui_test
