// Shared pieces of the platform tests: a runtime with a scene from TOML or
// the Nets test scene, renderer ids that tell every kind of item apart, and
// one offscreen GL context for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/draw_resources.h"
#include "app/platform/scene_renderer.h"
#include "app/window/context.h"
#include "engine/runtime.h"
#include "engine/scene_file.h"

namespace app::testing {

std::string NetsScenePath();

class SceneTest : public ::testing::Test {
 protected:
  // Into the runtime's empty scene: one load per test.
  engine::LoadResult LoadText(std::string_view toml);
  engine::LoadResult LoadNets();
  engine::GameObject& Object(const char* name);

  engine::Runtime rt;
};

// Distinct ids for the unit shapes (1..7), the ground's own meshes and
// textures (100s and 200s), the figure parts (300s) and named textures
// (500 + their place in NamedTextures()); unknown textures are 0 and are
// recorded in `warnings`. Figures move by the game's own poses file.
struct FakeResources {
  FakeResources();
  FakeResources(const FakeResources&) = delete;  // `resources` points at `poses`
  gfx::PoseLibrary poses;
  DrawResources resources;
  std::vector<std::string> warnings;
};

struct GlEnvironment {
  std::unique_ptr<gfx::GlContext> context;
  std::unique_ptr<SceneRenderer> drawing;
  std::string error;
  static GlEnvironment& Get();
  // Another renderer, one that has drawn nothing yet; null with `error` set
  // if it cannot start. It lives as long as the shared one: Mesa leaks the
  // code it compiled for a program that has drawn when that program goes.
  SceneRenderer* NewRenderer();

 private:
  std::vector<std::unique_ptr<SceneRenderer>> more_;
};

class GlSceneTest : public SceneTest {
 protected:
  void SetUp() override;
  SceneRenderer& drawing() { return *GlEnvironment::Get().drawing; }
};

}  // namespace app::testing
