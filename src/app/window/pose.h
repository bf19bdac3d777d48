// Figure poses as a flat set of joint-angle channels (degrees unless noted),
// animation clips as keyframe tables over those channels, and the lookup
// from a figure's role, state name and animator flags to a clip. The clips
// and the lookup are data: assets/figures/poses.toml, read by pose_library.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

enum class FigureRole { kStriker, kNonStriker, kBowler, kFielder, kKeeper, kUmpire, kCount };

// "Keeper" -> kKeeper; case does not matter. False for an unknown role.
bool FigureRoleFromName(std::string_view name, FigureRole* role);
std::string_view FigureRoleName(FigureRole role);

enum Channel : int {
  kLift,        // metres the lowest point rises off the ground (jumps, dives)
  kBodyYaw,     // whole figure; + turns right (side-on batting stance is +90)
  kBodyPitch,   // + tips forward
  kBodyRoll,    // + rolls to the figure's left
  kSpineLean,   // + bends forward at the waist
  kSpineTwist,  // + turns the chest right
  kSpineSide,   // + bends to the right
  kHeadPitch,   // + looks down
  kHeadYaw,     // + looks right
  // Shoulders: flex raises the arm forward (180 = straight up), abduct raises
  // it sideways, swing carries it horizontally across the chest.
  kLShoulderFlex,
  kLShoulderAbduct,
  kLShoulderSwing,
  kLElbow,
  kRShoulderFlex,
  kRShoulderAbduct,
  kRShoulderSwing,
  kRElbow,
  kLHipFlex,
  kLHipAbduct,
  kLKnee,  // flex swings the leg forward; knee bends back
  kRHipFlex,
  kRHipAbduct,
  kRKnee,
  // Two-handed bat (grip >= 0.5): hands ride an arc in front of the chest.
  // Swing 0 = bat hanging down, + towards the bowler side (left when side-on),
  // 180 = straight up; plane turns that arc towards the off (+) or leg (-)
  // side; cock adds wrist angle between hands and bat.
  kGrip,
  kBatSwing,
  kBatPlane,
  kBatCock,
  kBatCarry,  // one-handed bat: tilt from the forearm line, - swings the toe forward
  kFinger,    // 0..1, the umpire's raised index finger
  kChannelCount
};

// The name a poses file gives the channel: kLHipFlex is "LHipFlex".
std::string_view ChannelName(Channel channel);

struct Pose {
  std::array<float, kChannelCount> v{};
  float operator[](Channel c) const { return v[c]; }
  float& operator[](Channel c) { return v[c]; }
};

struct ChannelValue {
  Channel channel;
  float value;
};

struct Key {
  float time;  // seconds from the start of the clip
  std::vector<ChannelValue> values;
};

struct Clip {
  std::string name;  // what diagnostics call it
  bool loop = false;
  float period = 0;                // loop length; the last key blends back to the first
  std::vector<ChannelValue> base;  // shared by every key unless a key overrides it
  std::vector<Key> keys;           // at least one, in rising time
};

constexpr uint32_t RoleBit(FigureRole r) {
  return 1u << int(r);
}

// A state or flag that plays a clip for some roles.
struct PoseBinding {
  uint32_t roles;  // RoleBit mask
  bool isFlag;     // animator bool rather than a state name
  std::string name;
  int clip;  // index into PoseLibrary::clips
};

struct PoseLibrary {
  Pose neutral;  // what a channel no clip sets holds
  std::vector<Clip> clips;
  std::array<int, size_t(FigureRole::kCount)> idle{};  // each role's clip for unknown states
  std::vector<PoseBinding> bindings;                   // the first that matches wins
  std::vector<std::string> flagNames;                  // the animator bools any binding reads
};

// Smoothly interpolated pose at `time`; loops wrap, one-shots hold the end.
Pose EvaluateClip(const Clip& clip, const Pose& neutral, float time);

struct PoseTrigger {
  FigureRole role;
  bool isFlag;  // animator bool rather than a state name
  std::string_view name;
};

// Pose for a figure: the first binding that matches its role and one of its
// flags or its state; otherwise the role's idle.
Pose PoseFor(const PoseLibrary& poses, FigureRole role, std::string_view state, float stateTime,
             const std::vector<std::string>& flags);
// Name of the clip PoseFor would play, for diagnostics.
std::string_view ClipNameFor(const PoseLibrary& poses, FigureRole role, std::string_view state,
                             const std::vector<std::string>& flags);
// Every (role, state or flag) that selects a clip other than the role's idle.
std::vector<PoseTrigger> KnownTriggers(const PoseLibrary& poses);

}  // namespace gfx
