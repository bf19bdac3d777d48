// Figure poses as a flat set of joint-angle channels (degrees unless noted),
// animation clips as keyframe tables over those channels, and the lookup
// from a figure's role, state name and animator flags to a clip.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

enum class FigureRole { kStriker, kNonStriker, kBowler, kFielder, kKeeper, kUmpire, kCount };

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
  std::string_view name;
  bool loop = false;
  float period = 0;                // loop length; the last key blends back to the first
  std::vector<ChannelValue> base;  // shared by every key unless a key overrides it
  std::vector<Key> keys;
};

// Smoothly interpolated pose at `time`; loops wrap, one-shots hold the end.
Pose EvaluateClip(const Clip& clip, float time);

struct PoseTrigger {
  FigureRole role;
  bool isFlag;  // animator bool rather than a state name
  std::string_view name;
};

// Pose for a figure: flags with their own clip win over the state; unknown
// states fall back to the role's idle.
Pose PoseFor(FigureRole role, std::string_view state, float stateTime,
             const std::vector<std::string>& flags);
// Name of the clip PoseFor would play, for diagnostics.
std::string_view ClipNameFor(FigureRole role, std::string_view state,
                             const std::vector<std::string>& flags);
// Every (role, state or flag) that selects a clip other than the role's idle.
std::vector<PoseTrigger> KnownTriggers();

}  // namespace gfx
