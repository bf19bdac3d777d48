// The interface of the active scene as window primitives (pixels, y down).
// Root canvases draw in sortingOrder, equal orders in creation order; inside
// a canvas each element draws before its children, siblings in order — the
// same order the engine hit-tests in, so what is on top is what gets tapped.
//
//   Image   a filled rect of its colour; a sprite the texture bank knows
//           (procedural_textures.h) is drawn tinted, an unknown sprite name
//           as its colour with rounded corners. Horizontal fills (and radial
//           ones, drawn the same way) cut the width from the right,
//           vertical fills the height from the top.
//   Button  without an Image of its own: a rounded rect, dimmed when not
//           interactable.
//   Slider  a track, its fill up to the value and a round handle.
//   Text    its string at fontSize times the canvas scale, placed by its
//           alignment inside the rect.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/platform/draw_resources.h"
#include "app/window/ui.h"
#include "engine/math.h"
#include "engine/ui/text.h"

// Labels drawn from OnGUI passes, where the engine offers them.
#if __has_include("engine/immediate_gui.h")
#include "engine/immediate_gui.h"
#define OWC_HAS_IMMEDIATE_GUI 1
#endif

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// `screen` is the engine's screen size in pixels, the size the UI is drawn at.
// With `onlyCanvas`, that root canvas alone is drawn.
std::vector<gfx::UiPrimitive> BuildSceneUi(const engine::Scene& scene, engine::Vec2 screen,
                                           const DrawResources& resources,
                                           const engine::GameObject* onlyCanvas = nullptr);

// Text of `size` pixels placed by `alignment` in a rect given by its top-left
// corner (y down) and size.
gfx::UiText PlaceText(std::string text, float size, engine::Color color,
                      engine::TextAnchor alignment, float left, float top, float width,
                      float height);

#if OWC_HAS_IMMEDIATE_GUI
// This frame's immediate-mode labels, over the canvases; a label's text is
// fitted to its rect's height (it would be clipped there).
void AppendGuiLabels(std::span<const engine::GuiLabelItem> labels,
                     std::vector<gfx::UiPrimitive>& out);
// This frame's immediate-mode shapes, over the canvases and under the labels.
void AppendGuiShapes(std::span<const engine::GuiShapeItem> shapes,
                     std::vector<gfx::UiPrimitive>& out);
#endif

}  // namespace app
