#include "app_fixture.h"

#include <algorithm>
#include <optional>

#include "app/platform/procedural_textures.h"
#include "app/window/pose_library.h"
#include "engine/scene.h"

namespace app::testing {

std::string NetsScenePath() {
  return std::string(OWC_TEST_SCENES_DIR) + "/Nets.toml";
}

engine::LoadResult SceneTest::LoadText(std::string_view toml) {
  engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), toml, "test.toml", rt.registry());
  // The build is ended only after a successful load; on failure the caller gets the error in the
  // result.
  if (r) rt.scene().EndBuild();
  return r;
}

engine::LoadResult SceneTest::LoadNets() {
  engine::LoadResult r = engine::BuildSceneFromFile(rt.scene(), NetsScenePath(), rt.registry());
  if (r) rt.scene().EndBuild();
  return r;
}

engine::GameObject& SceneTest::Object(const char* name) {
  engine::GameObject* o = rt.scene().Find(name);
  if (!o) ADD_FAILURE() << "no object " << name;
  return *o;
}

FakeResources::FakeResources() {
  // Ids start at 1, as 0 stands for a texture that was not found.
  for (size_t k = 0; k < resources.shapes.size(); ++k) resources.shapes[k] = gfx::MeshId(k + 1);
  // The closure owns the ids, so the returned reference lasts as long as the closure does.
  resources.ground = [ids = gfx::GroundAssets{101, 102, 111, 112, 113, 114, 201, 202,
                                              203}]() -> const gfx::GroundAssets& { return ids; };
  resources.figures = {301, 302, 303, 304};
  std::string error;
  std::optional<gfx::PoseLibrary> loaded =
      gfx::LoadPoseLibrary(SceneRenderer::DefaultPosesFile(), &error);
  if (loaded) {
    poses = std::move(*loaded);
  } else {
    ADD_FAILURE() << error;
  }
  resources.poses = &poses;
  // The third name in NamedTextures() gets 502. Only the texture lookup records an unknown name;
  // the sprite lookup returns 0 silently. Both hold `this`, so the object must stay where it is.
  auto lookup = [this](std::string_view name, bool warn) -> gfx::TextureId {
    auto names = NamedTextures();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return gfx::TextureId(500 + (it - names.begin()));
    if (warn) warnings.push_back("texture " + std::string(name));
    return 0;
  };
  resources.texture = [lookup](std::string_view n) { return lookup(n, true); };
  resources.sprite = [lookup](std::string_view n) { return lookup(n, false); };
  resources.warn = [this](const std::string& w) { warnings.push_back(w); };
}

GlEnvironment& GlEnvironment::Get() {
  // Never deleted, so the context and its renderers are not torn down at exit.
  static GlEnvironment* env = [] {
    auto* e = new GlEnvironment();
    e->context =
        gfx::GlContext::Create({.width = 640, .height = 360, .offscreen = true}, &e->error);
    if (e->context) {
      e->drawing = std::make_unique<SceneRenderer>();
      std::string fontWarning;
      // A renderer that fails to start is dropped, leaving `drawing` null and the reason in
      // `error` for SetUp to report.
      if (!e->drawing->Init(&e->error, &fontWarning)) e->drawing.reset();
    }
    return e;
  }();
  return *env;
}

// The environment keeps ownership; the caller must not delete the result.
SceneRenderer* GlEnvironment::NewRenderer() {
  auto r = std::make_unique<SceneRenderer>();
  std::string fontWarning;
  if (!r->Init(&error, &fontWarning)) return nullptr;
  more_.push_back(std::move(r));
  return more_.back().get();
}

void GlSceneTest::SetUp() {
  GlEnvironment& env = GlEnvironment::Get();
  // A machine without GL skips these tests, but a renderer that fails on a working context is a
  // failure.
  if (!env.context) GTEST_SKIP() << "no GL ES 3.0 context: " << env.error;
  ASSERT_NE(env.drawing, nullptr) << env.error;
  env.context->MakeCurrent();
}

}  // namespace app::testing
