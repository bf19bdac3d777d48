/*
 * Builds one GL context and demo scene on first use and lends them to every GL test. SetUp skips
 * when there is no context, but fails when the scene cannot be built.
 */
#include "window/gl_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace gfx::testing {

GlEnvironment& GlEnvironment::Get() {
  // The environment is never deleted, so no GL object is destroyed during static teardown.
  static GlEnvironment* env = [] {
    auto* e = new GlEnvironment();
    e->context =
        GlContext::Create({.width = 640, .height = 360, .offscreen = true}, &e->contextError);
    if (e->context) e->scene = CreateDemoScene(&e->sceneError);
    return e;
  }();
  return *env;
}

void GlTest::SetUp() {
  GlEnvironment& env = GlEnvironment::Get();
  if (!env.context) GTEST_SKIP() << "no GL ES 3.0 context: " << env.contextError;
  ASSERT_NE(env.scene, nullptr) << env.sceneError;
  env.context->MakeCurrent();
}

Image GlTest::CaptureDemo(const DemoOptions& options, int width, int height, RenderStats* stats) {
  return Capture(width, height, [&] {
    RenderStats s = RenderDemo(scene(), options, width, height);
    if (stats) *stats = s;
  });
}

int PixelDistance(Rgba8 a, Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace gfx::testing
