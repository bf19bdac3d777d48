/*
 * Turns a figure's role, state name and flags into one full set of joint angles. PoseFor takes a
 * clip from Select and hands it to EvaluateClip, which finds the keys around the time, expands
 * each with KeyPose and eases between them with Blend. ClipNameFor goes through the same Select,
 * so it names the clip PoseFor plays. Nothing is remembered between calls, so a change of state or
 * flag switches clips at once, with no blend across.
 */
#include "app/window/pose.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace gfx {

namespace {

constexpr std::string_view kRoleNames[] = {"Striker", "NonStriker", "Bowler",
                                           "Fielder", "Keeper",     "Umpire"};
static_assert(std::size(kRoleNames) == size_t(FigureRole::kCount));

constexpr std::string_view kChannelNames[] = {
    "Lift",      "BodyYaw",       "BodyPitch",       "BodyRoll",
    "SpineLean", "SpineTwist",    "SpineSide",       "HeadPitch",
    "HeadYaw",   "LShoulderFlex", "LShoulderAbduct", "LShoulderSwing",
    "LElbow",    "RShoulderFlex", "RShoulderAbduct", "RShoulderSwing",
    "RElbow",    "LHipFlex",      "LHipAbduct",      "LKnee",
    "RHipFlex",  "RHipAbduct",    "RKnee",           "Grip",
    "BatSwing",  "BatPlane",      "BatCock",         "BatCarry",
    "Finger"};
static_assert(std::size(kChannelNames) == kChannelCount);

char LowerChar(char c) {
  return char(std::tolower(static_cast<unsigned char>(c)));
}

// Layers neutral, then the clip's base, then the key. A channel the key leaves out falls back to
// base or neutral, not to the previous key's value.
Pose KeyPose(const Clip& clip, const Pose& neutral, const Key& key) {
  Pose p = neutral;
  for (const ChannelValue& cv : clip.base) p[cv.channel] = cv.value;
  for (const ChannelValue& cv : key.values) p[cv.channel] = cv.value;
  return p;
}

Pose Blend(const Pose& a, const Pose& b, float t) {
  // At t = 0.25, s is 0.0625 * 2.5 = 0.156, so motion starts slowly and comes to rest at each key.
  float s = t * t * (3 - 2 * t);  // ease in and out of every key
  Pose r;
  for (int c = 0; c < kChannelCount; ++c) r.v[c] = a.v[c] + (b.v[c] - a.v[c]) * s;
  return r;
}

bool HasFlag(const std::vector<std::string>& flags, std::string_view f) {
  return std::find(flags.begin(), flags.end(), f) != flags.end();
}

bool RoleIn(const PoseBinding& b, FigureRole role) {
  return (b.roles & RoleBit(role)) != 0;
}

const Clip& Select(const PoseLibrary& poses, FigureRole role, std::string_view state,
                   const std::vector<std::string>& flags) {
  // Flags and states share one list, so only a binding's position decides which wins when several
  // match.
  for (const PoseBinding& b : poses.bindings) {
    if (!RoleIn(b, role)) continue;
    if (b.isFlag ? HasFlag(flags, b.name) : b.name == state) return poses.clips[size_t(b.clip)];
  }
  return poses.clips[size_t(poses.idle[size_t(role)])];
}

}  // namespace

bool FigureRoleFromName(std::string_view name, FigureRole* role) {
  for (size_t r = 0; r < std::size(kRoleNames); ++r) {
    // Lengths must agree too: "keep" does not match "Keeper".
    if (std::ranges::equal(kRoleNames[r], name, {}, LowerChar, LowerChar)) {
      *role = FigureRole(r);
      return true;
    }
  }
  return false;
}

std::string_view FigureRoleName(FigureRole role) {
  return size_t(role) < std::size(kRoleNames) ? kRoleNames[size_t(role)] : "?";
}

std::string_view ChannelName(Channel channel) {
  return kChannelNames[channel];
}

Pose EvaluateClip(const Clip& clip, const Pose& neutral, float time) {
  const auto& keys = clip.keys;
  if (keys.empty()) return KeyPose(clip, neutral, {0, {}});
  // This must precede fmod, which yields NaN for an infinite time.
  if (!std::isfinite(time) || time < 0) time = 0;
  if (clip.loop && clip.period > 0) time = std::fmod(time, clip.period);
  if (time <= keys.front().time) return KeyPose(clip, neutral, keys.front());
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    if (time < keys[i + 1].time) {
      // The divisor is above zero even if two keys share a time, because here keys[i].time <= time
      // < keys[i + 1].time.
      float t = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
      return Blend(KeyPose(clip, neutral, keys[i]), KeyPose(clip, neutral, keys[i + 1]), t);
    }
  }
  // With the last key at 1.5 and a period of 3, time 2.25 gives t = 0.5, halfway back to the first
  // key.
  if (clip.loop && clip.period > keys.back().time) {
    float t = (time - keys.back().time) / (clip.period - keys.back().time);
    return Blend(KeyPose(clip, neutral, keys.back()), KeyPose(clip, neutral, keys.front()), t);
  }
  return KeyPose(clip, neutral, keys.back());
}

Pose PoseFor(const PoseLibrary& poses, FigureRole role, std::string_view state, float stateTime,
             const std::vector<std::string>& flags) {
  return EvaluateClip(Select(poses, role, state, flags), poses.neutral, stateTime);
}

std::string_view ClipNameFor(const PoseLibrary& poses, FigureRole role, std::string_view state,
                             const std::vector<std::string>& flags) {
  return Select(poses, role, state, flags).name;
}

std::vector<PoseTrigger> KnownTriggers(const PoseLibrary& poses) {
  std::vector<PoseTrigger> out;
  for (const PoseBinding& b : poses.bindings) {
    for (int r = 0; r < int(FigureRole::kCount); ++r) {
      FigureRole role = FigureRole(r);
      // The names returned are views into `poses`, which must outlive them.
      if (RoleIn(b, role) && b.clip != poses.idle[size_t(r)])
        out.push_back({role, b.isFlag, b.name});
    }
  }
  return out;
}

}  // namespace gfx
