#include "app/window/pose.h"

#include <algorithm>
#include <cmath>

#include "app/window/pose_clips.h"

namespace gfx {

namespace {

Pose KeyPose(const Clip& clip, const Key& key) {
  Pose p = NeutralPose();
  for (const ChannelValue& cv : clip.base) p[cv.channel] = cv.value;
  for (const ChannelValue& cv : key.values) p[cv.channel] = cv.value;
  return p;
}

Pose Blend(const Pose& a, const Pose& b, float t) {
  float s = t * t * (3 - 2 * t);  // ease in and out of every key
  Pose r;
  for (int c = 0; c < kChannelCount; ++c) r.v[c] = a.v[c] + (b.v[c] - a.v[c]) * s;
  return r;
}

bool HasFlag(const std::vector<std::string>& flags, std::string_view f) {
  return std::find(flags.begin(), flags.end(), f) != flags.end();
}

bool RoleIn(const Binding& b, FigureRole role) {
  return (b.roles & RoleBit(role)) != 0;
}

const Clip* Select(FigureRole role, std::string_view state, const std::vector<std::string>& flags) {
  // Bindings are listed flags first, in priority order.
  for (const Binding& b : Bindings()) {
    if (!RoleIn(b, role)) continue;
    if (b.isFlag ? HasFlag(flags, b.name) : b.name == state) return b.clip;
  }
  return IdleClip(role);
}

}  // namespace

Pose EvaluateClip(const Clip& clip, float time) {
  const auto& keys = clip.keys;
  if (keys.empty()) return KeyPose(clip, {0, {}});
  if (!std::isfinite(time) || time < 0) time = 0;
  if (clip.loop && clip.period > 0) time = std::fmod(time, clip.period);
  if (time <= keys.front().time) return KeyPose(clip, keys.front());
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    if (time < keys[i + 1].time) {
      float t = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
      return Blend(KeyPose(clip, keys[i]), KeyPose(clip, keys[i + 1]), t);
    }
  }
  if (clip.loop && clip.period > keys.back().time) {
    float t = (time - keys.back().time) / (clip.period - keys.back().time);
    return Blend(KeyPose(clip, keys.back()), KeyPose(clip, keys.front()), t);
  }
  return KeyPose(clip, keys.back());
}

Pose PoseFor(FigureRole role, std::string_view state, float stateTime,
             const std::vector<std::string>& flags) {
  return EvaluateClip(*Select(role, state, flags), stateTime);
}

std::string_view ClipNameFor(FigureRole role, std::string_view state,
                             const std::vector<std::string>& flags) {
  return Select(role, state, flags)->name;
}

std::vector<PoseTrigger> KnownTriggers() {
  std::vector<PoseTrigger> out;
  for (const Binding& b : Bindings()) {
    for (int r = 0; r < int(FigureRole::kCount); ++r) {
      FigureRole role = FigureRole(r);
      if (RoleIn(b, role) && b.clip != IdleClip(role)) out.push_back({role, b.isFlag, b.name});
    }
  }
  return out;
}

}  // namespace gfx
