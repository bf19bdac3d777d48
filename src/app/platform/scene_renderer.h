// Draws the active scene and its interface into the bound framebuffer: the
// one object the window game, the screenshot path, tests and benchmarks use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/platform/draw_resources.h"
#include "app/platform/texture_bank.h"
#include "app/window/renderer.h"
#include "app/window/ui.h"

namespace engine {
class Scene;
}

namespace app {

class SceneRenderer {
 public:
  // `posesFile`: how the figures move (the assets folder's figures/poses.toml).
  explicit SceneRenderer(std::string posesFile = DefaultPosesFile());
  ~SceneRenderer();
  static std::string DefaultPosesFile();

  // Needs a current GL ES 3.0 context; false when the poses file is refused.
  // `fontWarning` is set when DejaVu is missing and the built-in font stands in.
  bool Init(std::string* error, std::string* fontWarning);

  // Scene then interface, at width x height pixels (the engine's screen
  // size); `originY` places the picture as gfx::Renderer::Render's does.
  gfx::RenderStats Draw(engine::Scene& scene, int width, int height, float time, int originY = 0);

  // What the last Draw showed.
  bool showedGround() const { return showedGround_; }
  // Whether a frame has needed the stadium yet (it is made then).
  bool groundMade() const { return ground_.has_value(); }
  const DrawResources& resources() const { return resources_; }
  const gfx::PoseLibrary& poses() const { return poses_; }
  // Draw the colliders too (a debugging view).
  void ShowColliders(bool on) { resources_.showColliders = on; }
  gfx::Renderer& renderer() { return renderer_; }

  // Each distinct problem is reported once; stderr by default.
  std::function<void(const std::string&)> onWarning;

 private:
  void Warn(const std::string& what);

  std::string posesFile_;
  gfx::PoseLibrary poses_;
  gfx::Renderer renderer_;
  gfx::UiRenderer ui_;
  std::unique_ptr<TextureBank> textures_;
  DrawResources resources_;
  std::optional<gfx::GroundAssets> ground_;
  std::set<std::string> warned_;
  bool showedGround_ = false;
};

}  // namespace app
