/*
 * Flattens the scene's canvases into a list of drawing primitives in window pixels. BuildSceneUi
 * walks each root canvas from parent to child, laying out every visited object's rectangle inside
 * its parent's and emitting what it shows, so list order is drawing order and children come after
 * their parents. The immediate GUI functions append to the same kind of list, and both they and
 * the walk place text through PlaceText.
 */
#include "app/platform/ui_frame.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace app {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Color kButtonColor{0.13f, 0.33f, 0.72f, 0.94f};
constexpr Color kButtonDisabled{0.35f, 0.37f, 0.42f, 0.8f};
constexpr Color kSliderTrack{0.04f, 0.06f, 0.12f, 0.7f};
constexpr Color kSliderFill{0.22f, 0.78f, 0.36f, 1};
constexpr Color kSliderHandle{0.97f, 0.97f, 0.97f, 1};
// Reference pixels of corner rounding for buttons and named sprites.
constexpr float kRounding = 12;

// Null covers both an absent component and one that is switched off, so callers need a single
// test.
template <class T>
const T* Shown(const engine::GameObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

struct UiWalk {
  Vec2 screen;
  float scale;
  const DrawResources& res;
  std::vector<gfx::UiPrimitive> out;

  // Engine rects have y up from the bottom; the window's y runs down.
  float Top(const Rect& r) const { return screen.y - r.max.y; }

  // Passes each child the rectangle worked out here. A canvas starts again from the whole screen,
  // even when nested, and a disabled one hides its entire subtree. An object with neither a canvas
  // nor a RectTransform hands its parent's rectangle on unchanged.
  void Visit(const engine::GameObject& o, const Rect& parent) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    Rect r = parent;
    if (const auto* canvas = o.GetComponent<engine::Canvas>()) {
      if (!canvas->enabled) return;
      r = {{0, 0}, screen};
    } else if (const auto* rt = o.GetComponent<engine::RectTransform>()) {
      r = engine::LayoutRect(parent, *rt, scale);
    }
    Emit(o, r);
    for (const engine::Transform* c : o.transform().children()) Visit(c->gameObject(), r);
  }

  void Emit(const engine::GameObject& o, const Rect& r) {
    const auto* image = Shown<engine::Image>(o);
    if (image) EmitImage(*image, r);
    // A button with a shown image is drawn by that image; the plain rectangle stands in only when
    // there is none, and its colour tells whether the button can be pressed.
    if (const auto* button = Shown<engine::Button>(o); button && !image) {
      out.push_back(gfx::UiRect{r.min.x, Top(r), r.size().x, r.size().y,
                                button->interactable ? kButtonColor : kButtonDisabled,
                                kRounding * scale});
    }
    if (const auto* slider = Shown<engine::Slider>(o)) EmitSlider(*slider, r);
    if (const auto* text = Shown<engine::Text>(o)) EmitText(*text, r);
  }

  void EmitImage(const engine::Image& image, const Rect& r) {
    if (image.color.a <= 0) return;
    gfx::UiImage im;
    im.x = r.min.x;
    im.y = Top(r);
    im.w = r.size().x;
    im.h = r.size().y;
    im.tint = image.color;
    const std::string& sprite = image.sprite.name;
    im.texture = res.Sprite(sprite);
    // A named sprite without a texture becomes a rounded shape in the image's tint, while an image
    // with no sprite name keeps square corners.
    if (!sprite.empty() && im.texture == 0) im.rounding = kRounding * scale;
    switch (image.fillMethod) {
      case engine::FillMethod::None:
        break;
      case engine::FillMethod::Horizontal:
      case engine::FillMethod::Radial:
        im.fill = image.fillAmount();
        break;
      case engine::FillMethod::Vertical: {
        // From the bottom up: keep the lower part of the rect and picture.
        float f = image.fillAmount();
        // With f at 0.25, a 100 pixel high image moves down by 75, keeps 25 of height and starts
        // its picture at 0.75, so the visible part is cropped rather than squashed.
        if (f <= 0) return;
        im.y += im.h * (1 - f);
        im.h *= f;
        im.uv0.y = 1 - f;
        break;
      }
    }
    out.push_back(im);
  }

  void EmitSlider(const engine::Slider& slider, const Rect& r) {
    float w = r.size().x, h = r.size().y;
    // A 30 pixel high slider gets a track of 12 and a knob of 21.6. The lower bounds keep small
    // sliders visible, but the knob never grows taller than the rectangle.
    float trackH = std::max(h * 0.4f, 2.0f);
    float y = Top(r) + (h - trackH) / 2;
    float v = engine::Clamp01(slider.normalizedValue());
    out.push_back(gfx::UiRect{r.min.x, y, w, trackH, kSliderTrack, trackH / 2});
    if (v > 0) out.push_back(gfx::UiRect{r.min.x, y, w * v, trackH, kSliderFill, trackH / 2});
    float knob = std::min(h, std::max(trackH * 1.8f, 8.0f));
    // The knob is centred on the end of the fill, so at 0 and at 1 half of it reaches past the
    // track.
    out.push_back(gfx::UiRect{r.min.x + w * v - knob / 2, Top(r) + (h - knob) / 2, knob, knob,
                              kSliderHandle, knob / 2});
  }

  void EmitText(const engine::Text& text, const Rect& r) {
    if (text.text.empty() || text.color.a <= 0) return;
    out.push_back(PlaceText(text.text, float(text.fontSize) * scale, text.color, text.alignment,
                            r.min.x, Top(r), r.size().x, r.size().y));
  }
};

}  // namespace

// Turns an anchor into a point and an alignment. The anchor's y fraction runs upwards, so values
// near 1 mean the top edge, while top and the resulting y run down the window.
gfx::UiText PlaceText(std::string text, float size, engine::Color color,
                      engine::TextAnchor alignment, float left, float top, float width,
                      float height) {
  gfx::UiText t;
  t.size = size;
  t.color = color;
  Vec2 at = engine::AnchorFraction(alignment);
  t.x = left + width * at.x;
  t.align = at.x < 0.25f   ? gfx::TextAlign::kLeft
            : at.x > 0.75f ? gfx::TextAlign::kRight
                           : gfx::TextAlign::kCenter;
  // Bottom alignment needs the block's height, counted as one size per line: three lines of size
  // 20 in a height of 100 start 40 below top.
  float lines = 1 + float(std::count(text.begin(), text.end(), '\n'));
  if (at.y > 0.75f) {
    t.y = top;
  } else if (at.y < 0.25f) {
    t.y = top + height - lines * size;
  } else {
    t.y = top + height / 2;
    t.middle = true;
  }
  t.text = std::move(text);
  return t;
}

std::vector<gfx::UiPrimitive> BuildSceneUi(const engine::Scene& scene, Vec2 screen,
                                           const DrawResources& resources,
                                           const engine::GameObject* onlyCanvas) {
  UiWalk walk{screen, engine::CanvasScale(screen), resources, {}};
  for (const engine::Canvas* c : engine::RootCanvasesInDrawOrder(scene)) {
    // Compares root canvases only, so a nested canvas given as onlyCanvas would match nothing and
    // leave the list empty.
    if (onlyCanvas && &c->gameObject() != onlyCanvas) continue;
    walk.Visit(c->gameObject(), {{0, 0}, screen});
  }
  // A member is not moved out implicitly on return, so without std::move the whole list would be
  // copied.
  return std::move(walk.out);
}

#if OWC_HAS_IMMEDIATE_GUI
void AppendGuiLabels(std::span<const engine::GuiLabelItem> labels,
                     std::vector<gfx::UiPrimitive>& out) {
  for (const engine::GuiLabelItem& l : labels) {
    if (l.text.empty() || l.color.a <= 0) continue;
    // Fitted to the rect's height, as a label clips there.
    float size = float(l.fontSize);
    // A height of zero or less sets no limit, and the font size is kept as given.
    if (l.rect.height > 0) size = std::min(size, l.rect.height);
    out.push_back(PlaceText(l.text, size, l.color, l.alignment, l.rect.x, l.rect.y, l.rect.width,
                            l.rect.height));
  }
}

void AppendGuiShapes(std::span<const engine::GuiShapeItem> shapes,
                     std::vector<gfx::UiPrimitive>& out) {
  using Kind = engine::GuiShapeItem::Kind;
  // What b holds depends on the kind: a line's end point, a box's width and height, or for discs
  // and rings a single measure in b.x. These coordinates already run down the window, so nothing
  // is flipped here.
  for (const engine::GuiShapeItem& s : shapes) {
    if (s.color.a <= 0) continue;
    switch (s.kind) {
      case Kind::Line:
        out.push_back(gfx::UiLine{s.a.x, s.a.y, s.b.x, s.b.y, s.width, s.color});
        break;
      case Kind::Box:
        out.push_back(gfx::UiRect{s.a.x, s.a.y, s.b.x, s.b.y, s.color, 0});
        break;
      case Kind::Disc:
        out.push_back(gfx::UiCircle{s.a.x, s.a.y, s.b.x, s.color, 0});
        break;
      case Kind::Ring:
        out.push_back(gfx::UiCircle{s.a.x, s.a.y, s.b.x, s.color, s.width});
        break;
    }
  }
}
#endif

}  // namespace app
