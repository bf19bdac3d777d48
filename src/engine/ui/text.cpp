/*
 * Converts alignment names to TextAnchor by taking the row word off the front and matching the
 * rest to a column, and converts anchors to fractions of a rect. Both directions rely on the
 * enum's order: three columns to a row, top row first.
 */
#include "engine/ui/text.h"

namespace engine {

static bool TakePrefix(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

bool ParseTextAnchor(std::string_view name, TextAnchor& out) {
  int row;
  if (TakePrefix(name, "Upper") || TakePrefix(name, "Top")) {
    row = 0;
  } else if (TakePrefix(name, "Middle")) {
    row = 1;
  } else if (TakePrefix(name, "Lower") || TakePrefix(name, "Bottom")) {
    row = 2;
  } else {
    return false;
  }
  int column;
  if (name == "Left") {
    column = 0;
  } else if (name == "Center") {
    column = 1;
  } else if (name == "Right") {
    column = 2;
  } else {
    return false;
  }
  // MiddleRight is row 1, column 2, so 1 * 3 + 2 = 5.
  out = static_cast<TextAnchor>(row * 3 + column);
  return true;
}

Vec2 AnchorFraction(TextAnchor a) {
  const int i = static_cast<int>(a);
  const int column = i % 3, row = i / 3;
  // Rows count downwards but y grows upwards, so row 2 gives y 0.
  return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace engine
