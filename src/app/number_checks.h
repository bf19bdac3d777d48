// How both programs read numbers from their command lines, so that they take
// and refuse the same: plain decimal text only, finite, in range. CLI11's own
// checks let NaN through (every comparison with it is false) and clamp seeds
// of 2^64 or more, and its conversions wrap a negative seed.
#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace app {

// A finite number in [min, max], written in decimal ("1.5", "-2", "3e2").
inline bool ReadNumber(const std::string& s, double min, double max, double* out) {
  if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  if (v < min || v > max) return false;
  *out = v;
  return true;
}

// A whole number in [min, max], written in decimal digits (a leading '-' when min < 0).
template <class T>
bool ReadWhole(const std::string& s, T min, T max, T* out) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
    return false;
  *out = v;
  return true;
}

inline std::string RangeText(double min, double max) {
  char text[64];
  std::snprintf(text, sizeof text, "%g to %g", min, max);
  return text;
}

// CLI11 checks for options of numbers: run on the text before it is converted.
inline CLI::Validator FiniteNumber(double min, double max) {
  return CLI::Validator(
      [min, max](std::string& s) -> std::string {
        double v;
        if (ReadNumber(s, min, max, &v)) return {};
        return "expected a finite number from " + RangeText(min, max) + ", got '" + s + "'";
      },
      "NUMBER " + RangeText(min, max));
}

template <class T>
CLI::Validator WholeNumber(T min, T max) {
  return CLI::Validator(
      [min, max](std::string& s) -> std::string {
        T v;
        if (ReadWhole(s, min, max, &v)) return {};
        return "expected a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", got '" + s + "'";
      },
      "INT " + std::to_string(min) + " to " + std::to_string(max));
}

// A seed: any 64-bit unsigned number, nothing past it, nothing negative.
inline CLI::Validator SeedNumber() {
  return WholeNumber<uint64_t>(0, UINT64_MAX);
}

}  // namespace app
