/*
 * Joins scene, interface and GPU resources into one picture. Init loads the poses, starts both
 * renderers and fills the shared resource table with meshes and callbacks; Draw passes that table
 * to the frame and interface builders and renders what they return, the scene first and the
 * interface over it. Init has to succeed before Draw is called.
 */
#include "app/platform/scene_renderer.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "app/platform/replay_frame.h"
#include "app/platform/scene_frame.h"
#include "app/platform/screen_shape.h"
#include "app/platform/ui_frame.h"
#include "app/window/pose_library.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace app {

namespace {
// Behind an interface-only scene such as a menu without a camera.
constexpr float kBackdrop[] = {0.05f, 0.09f, 0.16f};
}  // namespace

SceneRenderer::SceneRenderer(std::string posesFile) : posesFile_(std::move(posesFile)) {
  onWarning = [](const std::string& w) { std::fprintf(stderr, "onewicket: %s\n", w.c_str()); };
}

SceneRenderer::~SceneRenderer() = default;

std::string SceneRenderer::DefaultPosesFile() {
  return std::string(OWC_ASSETS_DIR) + "/figures/poses.toml";
}

void SceneRenderer::Warn(const std::string& what) {
  // insert().second is true only for a text not seen before, so a problem met again on later
  // frames is passed on once.
  if (warned_.insert(what).second && onWarning) onWarning(what);
}

bool SceneRenderer::Init(std::string* error, std::string* fontWarning) {
  std::optional<gfx::PoseLibrary> poses = gfx::LoadPoseLibrary(posesFile_, error);
  if (!poses) return false;
  poses_ = std::move(*poses);
  resources_.poses = &poses_;
  if (!renderer_.Init(error)) return false;
  if (!ui_.Init(error, fontWarning)) return false;
  for (size_t k = 0; k < resources_.shapes.size(); ++k)
    resources_.shapes[k] = renderer_.Mesh(gfx::MeshKind(k));
  resources_.ground = [this]() -> const gfx::GroundAssets& {
    // Runs on the first request rather than in Init, and later requests reuse the result. The
    // callback holds this, so the object must stay at its address once Init has run.
    if (!ground_) ground_ = gfx::CreateGroundAssets(renderer_);
    return *ground_;
  };
  resources_.figures = gfx::StandardFigureMeshes(renderer_);
  textures_ = std::make_unique<TextureBank>(renderer_);
  textures_->warn = [this](const std::string& w) { Warn(w); };
  resources_.texture = [this](std::string_view name) { return textures_->Get(name); };
  resources_.sprite = [this](std::string_view name) { return textures_->Get(name, false); };
  resources_.warn = [this](const std::string& w) { Warn(w); };
  return true;
}

gfx::RenderStats SceneRenderer::Draw(engine::Scene& scene, int width, int height, float time,
                                     int originY) {
  gfx::RenderStats stats;
  // A picture taller than wide, say 720 x 1280, gets the turn message alone: no scene frame is
  // built, and showedGround_ is cleared so that it does not keep the previous frame's answer.
  if (AsksToBeTurned({float(width), float(height)})) {
    glViewport(0, originY, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    showedGround_ = false;
    return ui_.Render(TurnPhoneScreen({float(width), float(height)}), renderer_, float(width),
                      float(height), 1, originY);
  }
  SceneFrame built;
  if (!BuildReplayFrame(scene, resources_, time, &built))
    built = BuildSceneFrame(scene, resources_, time);
  showedGround_ = built.hasCamera && built.ground;
  if (built.hasCamera) {
    stats += renderer_.Render(built.frame, width, height, originY);
  } else {
    glViewport(0, originY, width, height);
    glClearColor(kBackdrop[0], kBackdrop[1], kBackdrop[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  auto ui = BuildSceneUi(scene, {float(width), float(height)}, resources_, built.onlyCanvas);
#if OWC_HAS_IMMEDIATE_GUI
  // Shapes go in before labels, so a label comes later in the list than a box it sits on.
  AppendGuiShapes(scene.runtime().gui().shapes(), ui);
  AppendGuiLabels(scene.runtime().gui().labels(), ui);
#endif
  stats += ui_.Render(ui, renderer_, float(width), float(height), 1, originY);
  return stats;
}

}  // namespace app
