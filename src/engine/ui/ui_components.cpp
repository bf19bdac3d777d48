/*
 * Hands the interface's component types to a registry, one call per type, so a component added to
 * the interface needs its include and its own line here as well.
 */
#include "engine/ui/ui_components.h"

#include "engine/registry.h"
#include "engine/ui/back_action.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>();
  registry.Register<RectTransform>();
  registry.Register<Text>();
  registry.Register<Image>();
  registry.Register<Button>();
  registry.Register<BackAction>();
  registry.Register<Slider>();
}

}  // namespace engine
