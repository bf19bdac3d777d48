// The game's sounds, synthesised at start-up: there are no sound files.
// Scenes name clips in their AudioSources; these names are known:
//
//   "bounce" ("ball_bounce")               the ball landing: a short thud
//   "bathit" ("bat_hit", "wicket")         willow on leather, also the wicket
//   "click" ("button", "buttonclick")      a button press
//   "crowd"                                the crowd's murmur, a seamless loop
//   "cheer"                                the crowd roaring (boundaries, wickets)
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace app {

enum class ClipId { kBounce, kBatHit, kClick, kCrowd, kCheer };

struct ClipInfo {
  ClipId id;
  float seconds;
  bool loops;  // made to repeat without a seam
};

const ClipInfo& InfoOf(ClipId id);
// Null for a name no clip answers to.
const ClipInfo* FindClip(std::string_view name);
// Every name a clip answers to.
std::vector<std::string_view> ClipNames();

// Mono 16-bit samples, deterministic for a given rate.
std::vector<int16_t> SynthesiseClip(ClipId id, int sampleRate);

// A whole RIFF/WAVE file of mono 16-bit PCM.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int sampleRate);

}  // namespace app
