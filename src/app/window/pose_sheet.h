// A diagnostic frame that lines up one figure per known state or flag, each
// labelled, so the poses file can be checked by eye.
#pragma once

#include <vector>

#include "app/window/demo.h"

namespace gfx {

struct PoseSheet {
  Frame frame;
  std::vector<UiPrimitive> labels;
};

// `time` is the stateTime given to every figure.
PoseSheet BuildPoseSheet(const DemoScene& scene, float time, int width, int height);

}  // namespace gfx
