// A picture, or a plain coloured panel when it has no sprite. It catches the
// pointer by default, so panels block what lies behind them.
#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/field_parse.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/render_types.h"

namespace engine {

// How much of the picture fillAmount shows: from the left, from the bottom, or
// clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

bool ParseFillMethod(std::string_view name, FillMethod& out);

template <>
struct FieldTraits<FillMethod> {
  static const char* Expected() { return "None, Horizontal, Vertical or Radial"; }
  static std::string Parse(const ConfigValue& v, FillMethod& out, LoadContext&) {
    std::string s;
    if (!v.GetString(s) || !ParseFillMethod(s, out)) return "expected a fill method";
    return {};
  }
};

class Image : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Image";
  static void Fields(FieldSet<Image>& f) {
    f("sprite", &Image::sprite);
    f("color", &Image::color);
    f("fillAmount", &Image::SetFillAmount);
    f("fillMethod", &Image::fillMethod);
    f("raycastTarget", &Image::raycastTarget);
  }

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }

  Sprite sprite;
  Color color;
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
