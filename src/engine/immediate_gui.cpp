/*
 * Packs each drawing call into a label or shape item and adds it to the lists of the runtime that
 * rt() returns; nothing is drawn here. Shapes share one item type, whose points and width change
 * meaning with the kind.
 */
#include "engine/immediate_gui.h"

#include "engine/runtime.h"

namespace engine {

void GuiLabel(GuiRect rect, std::string text, int fontSize, Color color, TextAnchor alignment) {
  rt().gui().Add(GuiLabelItem{rect, std::move(text), fontSize, color, alignment});
}

void GuiLine(Vec2 from, Vec2 to, float width, Color color) {
  rt().gui().Add(GuiShapeItem{GuiShapeItem::Kind::Line, from, to, width, color});
}

void GuiBox(GuiRect rect, Color color) {
  rt().gui().Add(
      GuiShapeItem{GuiShapeItem::Kind::Box, {rect.x, rect.y}, {rect.width, rect.height}, 0, color});
}

void GuiDisc(Vec2 centre, float radius, Color color, float ringWidth) {
  auto kind = ringWidth > 0 ? GuiShapeItem::Kind::Ring : GuiShapeItem::Kind::Disc;
  rt().gui().Add(GuiShapeItem{kind, centre, {radius, 0}, ringWidth, color});
}

}  // namespace engine
