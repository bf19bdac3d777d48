// The interface's components, for scene files to name.
#pragma once

namespace engine {

class ComponentRegistry;

// Canvas, RectTransform, Text, Image, Button, BackAction and Slider.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
