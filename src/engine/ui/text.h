// A line or block of UTF-8 text inside its rect.
#pragma once

#include <cassert>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/field_parse.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {

// Written in scene files as the vertical place then the horizontal one, e.g.
// "MiddleCenter"; "Upper"/"Top" and "Lower"/"Bottom" are both understood.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

bool ParseTextAnchor(std::string_view name, TextAnchor& out);
// The point of the rect the text block is placed against, as fractions of the
// rect: x 0 left to 1 right, y 0 bottom to 1 top.
Vec2 AnchorFraction(TextAnchor a);

template <>
struct FieldTraits<TextAnchor> {
  static const char* Expected() {
    return "Upper|Middle|Lower followed by Left|Center|Right, e.g. \"MiddleCenter\"";
  }
  static std::string Parse(const ConfigValue& v, TextAnchor& out, LoadContext&) {
    std::string s;
    if (!v.GetString(s) || !ParseTextAnchor(s, out)) return "expected a text alignment";
    return {};
  }
};

class Text : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Text";
  static void Fields(FieldSet<Text>& f) {
    f("text", &Text::text);
    f("fontSize", &Text::fontSize);
    f("color", &Text::color);
    f("alignment", &Text::alignment);
    f("raycastTarget", &Text::raycastTarget);
  }

  std::string text;
  int fontSize = 14;  // reference pixels
  Color color;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Labels let the pointer through to the button behind them.
  bool raycastTarget = false;
};

// Writes a label the scene gave (a required reference: the loader has made sure of it).
inline void SetText(Text* label, std::string text) {
  assert(label && "SetText of a label the scene did not give: declare the field Required");
  label->text = std::move(text);
}

}  // namespace engine
