/*
 * Builds the game's sounds from sines and filtered noise. A name resolves through kNames to a
 * ClipId, whose kInfos entry gives the length; SynthesiseClip turns that into a sample count, runs
 * the matching generator in floats and converts the result to 16-bit. Noise and filters start
 * afresh from fixed seeds in each generator, so a given rate repeats the same samples. EncodeWav
 * separately wraps finished samples in a file header.
 */
#include "app/platform/clip_synth.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace app {

namespace {

constexpr float kTau = 2 * engine::kPi;

// Kept in ClipId order, because InfoOf uses the enum value as the index; a new id needs its entry
// at the same position.
constexpr ClipInfo kInfos[] = {
    {ClipId::kBounce, 0.18f, false}, {ClipId::kBatHit, 0.25f, false},
    {ClipId::kClick, 0.04f, false},  {ClipId::kCrowd, 4.0f, true},
    {ClipId::kCheer, 2.5f, false},
};

struct ClipName {
  std::string_view name;
  ClipId id;
};

constexpr ClipName kNames[] = {
    {"bounce", ClipId::kBounce},  {"ball_bounce", ClipId::kBounce}, {"bathit", ClipId::kBatHit},
    {"bat_hit", ClipId::kBatHit}, {"wicket", ClipId::kBatHit},      {"click", ClipId::kClick},
    {"button", ClipId::kClick},   {"buttonclick", ClipId::kClick},  {"crowd", ClipId::kCrowd},
    {"cheer", ClipId::kCheer},
};

// Small deterministic white noise in [-1, 1].
struct Noise {
  // Must start non-zero: the shifts and xors turn zero into zero, and Next would then return -1
  // forever.
  uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
  }
};

// Each call moves y the fraction a of the way to x, so a 900 Hz cutoff at 44100 gives a of about
// 0.12. HighPass returns what LowPass leaves over and advances the same y, so one instance serves
// one filter, called once per sample.
struct OnePole {
  float a, y = 0;
  OnePole(float cutoffHz, int rate) : a(1 - std::exp(-kTau * cutoffHz / float(rate))) {}
  float LowPass(float x) { return y += a * (x - y); }
  float HighPass(float x) { return x - LowPass(x); }
};

// A band of noise between two corner frequencies.
struct NoiseBand {
  Noise noise;
  OnePole low, high;
  NoiseBand(uint32_t seed, float fromHz, float toHz, int rate)
      : noise{seed}, low(toHz, rate), high(fromHz, rate) {}
  float Next() { return high.HighPass(low.LowPass(noise.Next())); }
};

std::vector<float> Bounce(int rate, int n) {
  std::vector<float> s(n);
  NoiseBand thump(7, 60, 900, rate);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / rate;
    float hz = 70 + 70 * std::exp(-t / 0.03f);
    // Phase is summed step by step because the pitch slides from 140 Hz down towards 70; sin(kTau
    // * hz * t) with a changing hz would bend the sweep.
    phase += kTau * hz / rate;
    s[i] = 0.8f * std::sin(phase) * std::exp(-t / 0.045f) +
           1.5f * thump.Next() * std::exp(-t / 0.008f);
  }
  return s;
}

std::vector<float> BatHit(int rate, int n) {
  std::vector<float> s(n);
  Noise crack{99};
  struct Partial {
    float hz, decay, gain;
  };
  const Partial partials[] = {{1850, 0.05f, 0.3f}, {2900, 0.03f, 0.2f}, {900, 0.08f, 0.25f}};
  for (int i = 0; i < n; ++i) {
    float t = float(i) / rate;
    float v = 0.7f * crack.Next() * std::exp(-t / 0.006f);
    for (const Partial& p : partials)
      v += p.gain * std::sin(kTau * p.hz * t) * std::exp(-t / p.decay);
    s[i] = v;
  }
  return s;
}

std::vector<float> Click(int rate, int n) {
  std::vector<float> s(n);
  Noise tick{5};
  for (int i = 0; i < n; ++i) {
    float t = float(i) / rate;
    s[i] = (0.6f * std::sin(kTau * 2200 * t) + 0.2f * tick.Next()) * std::exp(-t / 0.006f);
  }
  return s;
}

// Thousands of voices far away: a band of noise whose loudness drifts with
// a few slow swells. The swells repeat exactly every clip length, and the
// tail is cross-faded into the head so that the loop has no seam.
std::vector<float> Crowd(int rate, int n) {
  // A quarter second of extra samples is made past n to blend into the head, so n must be at least
  // fade.
  const int fade = rate / 4;
  NoiseBand murmur(31, 250, 2500, rate);
  std::vector<float> raw(n + fade);
  const float seconds = float(n) / rate;
  for (size_t i = 0; i < raw.size(); ++i) {
    float t = float(i) / rate;
    float swell = 1 + 0.25f * std::sin(kTau * t * 1 / seconds) +
                  0.15f * std::sin(kTau * t * 3 / seconds + 1.3f) +
                  0.1f * std::sin(kTau * t * 7 / seconds + 0.4f);
    raw[i] = 0.8f * murmur.Next() * swell;
  }
  std::vector<float> s(raw.begin(), raw.begin() + n);
  // At i = 0 the output is raw[n], the sample that follows the clip's last one, raw[n - 1], so the
  // repeat carries straight on; by the end of the fade it is almost wholly raw[i].
  for (int i = 0; i < fade; ++i) {
    float w = float(i) / fade;
    s[i] = raw[i] * w + raw[n + i] * (1 - w);
  }
  return s;
}

// A roar: brighter noise rising and falling, with a chorus of "whoa" voices.
std::vector<float> Cheer(int rate, int n) {
  std::vector<float> s(n);
  NoiseBand roar(77, 400, 4000, rate);
  const float seconds = float(n) / rate;
  const float voices[] = {310, 365, 420, 505, 580};
  for (int i = 0; i < n; ++i) {
    float t = float(i) / rate;
    // For the 2.5 s clip this rises until 0.35 s, holds until 1.3 s and falls to zero at the end.
    float env = engine::Clamp01(t / 0.35f) * engine::Clamp01((seconds - t) / 1.2f);
    float chorus = 0;
    // The inner sine wobbles each voice 5.5 times a second; adding hz to its phase keeps the
    // voices from wobbling in step.
    for (float hz : voices) chorus += std::sin(kTau * hz * t + 2 * std::sin(kTau * 5.5f * t + hz));
    s[i] = env * (1.1f * roar.Next() + 0.05f * chorus);
  }
  return s;
}

std::vector<int16_t> ToPcm(const std::vector<float>& s) {
  std::vector<int16_t> out(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    out[i] = int16_t(std::lround(engine::Clamp(s[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

// Low byte first, as RIFF requires, whatever the host's byte order.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

}  // namespace

const ClipInfo& InfoOf(ClipId id) {
  return kInfos[size_t(id)];
}

std::vector<std::string_view> ClipNames() {
  std::vector<std::string_view> out;
  for (const ClipName& n : kNames) out.push_back(n.name);
  return out;
}

const ClipInfo* FindClip(std::string_view name) {
  for (const ClipName& n : kNames) {
    if (n.name == name) return &InfoOf(n.id);
  }
  return nullptr;
}

std::vector<int16_t> SynthesiseClip(ClipId id, int rate) {
  // For example, 0.18 s at 44100 Hz gives 7938 samples.
  int n = int(std::lround(InfoOf(id).seconds * float(rate)));
  switch (id) {
    case ClipId::kBounce:
      return ToPcm(Bounce(rate, n));
    case ClipId::kBatHit:
      return ToPcm(BatHit(rate, n));
    case ClipId::kClick:
      return ToPcm(Click(rate, n));
    case ClipId::kCrowd:
      return ToPcm(Crowd(rate, n));
    case ClipId::kCheer:
      return ToPcm(Cheer(rate, n));
  }
  return {};
}

// The header takes 44 bytes, and the RIFF size leaves out its own first 8, hence 36 + dataBytes:
// four samples make 8 data bytes, a RIFF size of 44 and a 52-byte file.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int rate) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, uint32_t(rate));
  Put32(b, uint32_t(rate) * 2);
  Put16(b, 2);   // block align
  Put16(b, 16);  // bits per sample
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (int16_t s : samples) Put16(b, uint16_t(s));
  return b;
}

}  // namespace app
