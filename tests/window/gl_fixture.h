// One offscreen GL ES context and demo scene shared by every GL test. Tests
// skip only when no context can be created at all.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/window/context.h"
#include "app/window/demo.h"
#include "app/window/image.h"

namespace gfx::testing {

struct GlEnvironment {
  std::unique_ptr<GlContext> context;
  std::unique_ptr<DemoScene> scene;
  std::string contextError, sceneError;
  static GlEnvironment& Get();
};

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  DemoScene& scene() { return *GlEnvironment::Get().scene; }
  // Renders through `draw` into a fresh single-sampled target and reads it back.
  template <class Fn>
  Image Capture(int width, int height, Fn draw);
  Image CaptureDemo(const DemoOptions& options, int width, int height,
                    RenderStats* stats = nullptr);
};

// Largest per-channel difference between two pixels.
int PixelDistance(Rgba8 a, Rgba8 b);

}  // namespace gfx::testing

#include "app/window/render_target.h"

namespace gfx::testing {

template <class Fn>
Image GlTest::Capture(int width, int height, Fn draw) {
  RenderTarget target;
  std::string error;
  EXPECT_TRUE(target.Create(width, height, 0, &error)) << error;
  target.Bind();
  draw();
  return target.Read();
}

}  // namespace gfx::testing
