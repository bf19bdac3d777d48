// The clip tables behind PoseFor (internal to the figure code).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/window/pose.h"

namespace gfx {

constexpr uint32_t RoleBit(FigureRole r) {
  return 1u << int(r);
}

struct Binding {
  uint32_t roles;  // RoleBit mask
  bool isFlag;
  std::string_view name;
  const Clip* clip;
};

// Standing straight, arms hanging a little away from the body.
Pose NeutralPose();
const Clip* IdleClip(FigureRole role);
// Flags first, in priority order, then states.
std::span<const Binding> Bindings();

}  // namespace gfx
