// Immediate-mode labels and plain shapes: components call GuiLabel (and
// GuiLine, GuiBox, GuiDisc) from their OnGUI hook and the window platform
// draws this frame's lists after Runtime::Step returns, the shapes under the
// labels. The lists are emptied when the next frame begins, so a label shows
// only while its caller keeps drawing it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/text.h"

namespace engine {

// Pixels from the screen's top-left corner, y downwards, as GUI passes measure.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const GuiRect&) const = default;
};

struct GuiLabelItem {
  GuiRect rect;
  std::string text;
  int fontSize = 14;  // pixels
  Color color;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// In the same pixels as GuiRect.
struct GuiShapeItem {
  enum class Kind { Line, Box, Disc, Ring };
  Kind kind = Kind::Line;
  // Line: from a to b. Box: a the top-left corner, b the size. Disc and Ring:
  // a the centre, b.x the radius.
  Vec2 a, b;
  float width = 1;  // of a line or a ring
  Color color;
};

class ImmediateGui {
 public:
  void BeginFrame() {
    labels_.clear();
    shapes_.clear();
  }
  void Add(GuiLabelItem item) { labels_.push_back(std::move(item)); }
  void Add(GuiShapeItem item) { shapes_.push_back(item); }
  std::span<const GuiLabelItem> labels() const { return labels_; }
  std::span<const GuiShapeItem> shapes() const { return shapes_; }

 private:
  std::vector<GuiLabelItem> labels_;
  std::vector<GuiShapeItem> shapes_;
};

// Adds a label to the current runtime's list for this frame.
void GuiLabel(GuiRect rect, std::string text, int fontSize, Color color, TextAnchor alignment);
void GuiLine(Vec2 from, Vec2 to, float width, Color color);
void GuiBox(GuiRect rect, Color color);
// A filled disc, or with `ringWidth` above 0 only its ring.
void GuiDisc(Vec2 centre, float radius, Color color, float ringWidth = 0);

}  // namespace engine
