// Numbers as the interface shows them, in the custom digit patterns the
// scoreboard and menus use:
//
//   "#"     whole number, nothing at all for zero       12.6 -> "13",   0 -> ""
//   "0"     whole number                                 0 -> "0"
//   "#.##"  up to two decimals, no trailing zeros,      132.5 -> "132.5", 0.5 -> ".5"
//           no leading zero ("##.##" is the same)       120 -> "120",    0 -> ""
//   "0.0"   exactly one decimal                         16.66 -> "16.7"
//   "0."    whole number                                59.9 -> "60"
//
// Any pattern of '#', '0' and at most one '.' works the same way: each '0'
// from the first one on before the point is a digit always shown, each '0'
// after the point up to the last one is a decimal always shown, '#' shows a
// digit only when it is significant.
//
// Rounding is half away from zero (2.5 -> "3", -2.5 -> "-3") and is done on
// the shortest decimal that reads back as the same value, so the number
// rounds as it is written: 1.005 -> "1.01", 0.125 -> ".13". A float is taken
// at its own shortest decimal (1.005f is "1.005", not 1.00499999...).
// A minus sign is kept unless every digit shown is zero (-0.001 -> "0" with "0").
// Any other pattern gives the shortest plain decimal (132.5 -> "132.5");
// NaN and infinities give "NaN", "Infinity" and "-Infinity" whatever the pattern.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

template <std::integral I>
std::string FormatNumber(I value, std::string_view format) {
  return FormatNumber(static_cast<double>(value), format);
}

}  // namespace engine
