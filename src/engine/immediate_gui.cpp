#include "engine/immediate_gui.h"

#include "engine/runtime.h"

namespace engine {

void GuiLabel(GuiRect rect, std::string text, int fontSize, Color color, TextAnchor alignment) {
  rt().gui().Add({rect, std::move(text), fontSize, color, alignment});
}

}  // namespace engine
