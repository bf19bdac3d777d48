/*
 * Picks the wide or the narrow set of position, size and font size from the screen's shape and
 * applies it to its own object. Update recomputes this on each call, so the layout follows a
 * resized screen and overwrites changes made to the rect elsewhere.
 */
#include "menu/shape_layout.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void ShapeLayout::Fields(engine::FieldSet<ShapeLayout>& f) {
  f("narrowerThan", &ShapeLayout::narrowerThan);
  f("widePosition", &ShapeLayout::widePosition);
  f("wideSize", &ShapeLayout::wideSize);
  f("narrowPosition", &ShapeLayout::narrowPosition);
  f("narrowSize", &ShapeLayout::narrowSize);
  f("wideFontSize", &ShapeLayout::wideFontSize);
  f("narrowFontSize", &ShapeLayout::narrowFontSize);
}

void ShapeLayout::Update() {
  const engine::Vec2 screen = engine::rt().screenSize();
  // Without a height there is no shape to judge, so the last layout stays.
  if (screen.y <= 0) return;
  // Dividing by the canvas scale turns screen pixels into reference pixels. With the default limit
  // 4:3 counts as wide, 960 against 900.
  const bool narrow = screen.x / engine::CanvasScale(screen) < narrowerThan;
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = narrow ? narrowPosition : widePosition;
    rect->sizeDelta = narrow ? narrowSize : wideSize;
  }
  const int font = narrow ? narrowFontSize : wideFontSize;
  if (auto* text = gameObject().GetComponent<engine::Text>(); text && font > 0)
    text->fontSize = font;
}
