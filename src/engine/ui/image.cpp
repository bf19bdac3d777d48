/*
 * Matches a fill method's name exactly, case included, against a fixed table; out is written only
 * on a match, so a failure leaves it unchanged.
 */
#include "engine/ui/image.h"

#include <utility>

namespace engine {

bool ParseFillMethod(std::string_view name, FillMethod& out) {
  static constexpr std::pair<std::string_view, FillMethod> kNames[] = {
      {"None", FillMethod::None},
      {"Horizontal", FillMethod::Horizontal},
      {"Vertical", FillMethod::Vertical},
      {"Radial", FillMethod::Radial},
  };
  for (const auto& [n, m] : kNames) {
    if (n == name) {
      out = m;
      return true;
    }
  }
  return false;
}

}  // namespace engine
