// Immediate-mode labels: components call GuiLabel from their OnGUI hook and the
// window platform draws this frame's list after Runtime::Step returns. The
// list is emptied when the next frame begins, so a label shows only while its
// caller keeps drawing it.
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

class ImmediateGui {
 public:
  void BeginFrame() { labels_.clear(); }
  void Add(GuiLabelItem item) { labels_.push_back(std::move(item)); }
  std::span<const GuiLabelItem> labels() const { return labels_; }

 private:
  std::vector<GuiLabelItem> labels_;
};

// Adds a label to the current runtime's list for this frame.
void GuiLabel(GuiRect rect, std::string text, int fontSize, Color color, TextAnchor alignment);

}  // namespace engine
