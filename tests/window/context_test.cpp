// Context creation: version parsing, the display-less EGL path and errors.
#include <gtest/gtest.h>

#include "app/window/context.h"
#include "window/gl_fixture.h"

namespace gfx {
namespace {

// Checks how a driver's version text is read and that contexts made for offscreen use can really
// render. The context tests borrow the shared one from GlEnvironment and are skipped when it could
// not be made. The last test makes a second context beside it, so it has to hand the current
// context back when it is done.
TEST(GlesVersionTest, ParsesDriverStrings) {
  struct Case {
    const char* text;
    bool ok;
    int major, minor;
  };
  const Case cases[] = {
      {"OpenGL ES 3.2 Mesa 22.3.6", true, 3, 2}, {"OpenGL ES 3.0 V@415.0", true, 3, 0},
      {"OpenGL ES-CM 1.1", true, 1, 1},          {"OpenGL ES 2.0 (ANGLE)", true, 2, 0},
      {"4.6 (Core Profile) Mesa", false, 0, 0},  {nullptr, false, 0, 0}};
  for (const Case& c : cases) {
    int major = -1, minor = -1;
    EXPECT_EQ(ParseGlesVersion(c.text, &major, &minor), c.ok) << (c.text ? c.text : "null");
    // The numbers are compared only after a successful parse; what a refused text leaves in them
    // is not checked.
    if (c.ok) {
      EXPECT_EQ(major, c.major);
      EXPECT_EQ(minor, c.minor);
    }
  }
}

TEST(ContextTest, SharedOffscreenContextIsGles3) {
  auto& env = testing::GlEnvironment::Get();
  if (!env.context) GTEST_SKIP() << "no GL ES 3.0 context: " << env.contextError;
  EXPECT_TRUE(env.context->offscreen());
  int major = 0, minor = 0;
  ASSERT_TRUE(ParseGlesVersion(env.context->GlVersion().c_str(), &major, &minor));
  EXPECT_GE(major, 3);
  EXPECT_FALSE(env.context->SetFullscreen(true)) << "offscreen contexts cannot go fullscreen";
  EXPECT_EQ(env.context->DrawableSize().width, 640);
}

TEST(ContextTest, BareEglContextRendersWithoutAnyDisplay) {
  auto& env = testing::GlEnvironment::Get();
  if (!env.context) GTEST_SKIP() << "no GL ES 3.0 context: " << env.contextError;
  std::string error;
  auto egl = GlContext::Create({.width = 32,
                                .height = 32,
                                .offscreen = true,
                                .offscreenBackend = OffscreenBackend::kEglSurfaceless},
                               &error);
  ASSERT_NE(egl, nullptr) << error;
  // rfind with position 0 can match only at the very start, so this is a test for the prefix
  // "egl-".
  EXPECT_EQ(egl->backend().rfind("egl-", 0), 0u) << egl->backend();
  {
    // GL objects must die while their own context is current.
    Renderer renderer;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    RenderTarget target;
    ASSERT_TRUE(target.Create(32, 32, 0, &error)) << error;
    target.Bind();
    Frame frame;  // sky only
    renderer.Render(frame, 32, 32);
    Rgba8 top = target.Read().At(16, 0);
    EXPECT_GT(top.b, top.r) << "sky gradient should be blue";
  }
  egl.reset();
  // GL calls go to whichever context is current, so the shared one is made current again for the
  // tests that follow.
  env.context->MakeCurrent();
}

}  // namespace
}  // namespace gfx
