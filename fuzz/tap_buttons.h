// Taps the shown buttons of the active scene, a few of them, so that what a
// fuzzed scene wires to its buttons runs too.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_rect.h"

inline void TapShownButtons(engine::Runtime& rt, int most) {
  std::vector<engine::Vec2> at;
  for (const auto& o : rt.scene().objects()) {
    if (static_cast<int>(at.size()) >= most) break;
    if (!o->destroyed() && o->activeInHierarchy() && o->GetComponent<engine::Button>())
      at.push_back(engine::ScreenCenter(*o));
  }
  for (engine::Vec2 p : at) {
    rt.input().TouchDown(0, p);
    rt.Step(engine::kFixedFrame);
    rt.input().TouchUp(0, p);
    rt.Step(engine::kFixedFrame);
  }
}
