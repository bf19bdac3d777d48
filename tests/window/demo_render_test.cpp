// Renders the demo cricket frame offscreen and checks what lands where.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/ground.h"
#include "window/gl_fixture.h"

namespace gfx::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Compares rendered pixels with where the camera says things should be. World points go through
// the same view-projection as the frame, and the pixels found there are judged by loose colour
// rules or by their difference from a second picture that lacks one element. The rules compare
// channels with each other rather than with exact colours: (180, 150, 110) passes as pitch, (70,
// 120, 50) as grass.
bool LooksLikePitch(Rgba8 c) {
  return c.r > c.g && c.g > c.b && c.r - c.b > 40 && c.g > 90;
}
bool LooksLikeGrass(Rgba8 c) {
  return c.g > c.r + 20 && c.g > c.b + 20;
}
bool LooksLikeSky(Rgba8 c) {
  return c.b > c.r + 25 && c.b > 150;
}

struct ViewCase {
  int width, height;
};

class DemoRenderTest : public GlTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(DemoRenderTest, PitchGrassAndSkyWhereTheCameraPutsThem) {
  const auto [w, h] = GetParam();
  // The overlay is left out so that it cannot cover the sampled pixels.
  Image img = CaptureDemo({.ui = false}, w, h);
  Frame frame = DemoFrame(scene(), 0);
  Mat4 viewProj = Renderer::ViewProjection(frame.camera, w, h);

  // Points on the pitch either side of the ball's line, clear of the players.
  int pitchHits = 0, samples = 0;
  for (float z : {5.0f, 7.0f, 9.0f, 11.0f, 13.0f}) {
    for (float x : {-0.9f, 0.9f}) {
      Vec2 px;
      ASSERT_TRUE(ProjectToPixels(viewProj, {x, 0, z}, w, h, &px));
      ++samples;
      pitchHits += LooksLikePitch(img.At(int(px.x), int(px.y)));
    }
  }
  // Five depths on two sides give 10 samples, and 10 * 8 / 10 asks for 8, so two may miss.
  EXPECT_GE(pitchHits, samples * 8 / 10) << "pitch colour missing in the middle region";

  Vec2 grass;
  ASSERT_TRUE(ProjectToPixels(viewProj, {-3.5f, 0, 6}, w, h, &grass));
  EXPECT_TRUE(LooksLikeGrass(img.At(int(grass.x), int(grass.y))));
  // Row 2 is just below the top edge; at a width of 640 the columns are 160, 320 and 480.
  for (int x : {w / 4, w / 2, 3 * w / 4})
    EXPECT_TRUE(LooksLikeSky(img.At(x, 2))) << "no sky at the top, x=" << x;
}

TEST_P(DemoRenderTest, StaysWithinDrawCallAndTriangleBudget) {
  const auto [w, h] = GetParam();
  RenderStats stats;
  CaptureDemo({}, w, h, &stats);
  EXPECT_GT(stats.drawCalls, 5);
  EXPECT_LT(stats.drawCalls, 150);
  EXPECT_GT(stats.triangles, 1000);
  EXPECT_LT(stats.triangles, 200000);
}

// One wide and one tall view, since the projection depends on the shape of the picture.
INSTANTIATE_TEST_SUITE_P(Views, DemoRenderTest,
                         ::testing::Values(ViewCase{640, 360}, ViewCase{360, 640}));

using DemoFeatureTest = GlTest;

TEST_F(DemoFeatureTest, TrailIsVisibleAlongTheBallPath) {
  const int w = 640, h = 360;
  Image with = CaptureDemo({.ui = false}, w, h);
  Image without = CaptureDemo({.trails = false, .ui = false}, w, h);
  Mat4 viewProj = Renderer::ViewProjection(DemoFrame(scene(), 0).camera, w, h);
  std::vector<Vec3> path = DemoBallPath(0);
  int visible = 0;
  // Skips the first third of the path and its last two points. Writing i + 2 < size avoids size -
  // 2, which would wrap round for a path shorter than two points.
  for (size_t i = path.size() / 3; i + 2 < path.size(); ++i) {
    Vec2 px;
    ASSERT_TRUE(ProjectToPixels(viewProj, path[i], w, h, &px));
    int best = 0;
    // Takes the strongest change in a 3 by 3 block, because cutting the projected position to
    // whole pixels can land just beside a thin ribbon.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        int x = int(px.x) + dx, y = int(px.y) + dy;
        best = std::max(best, PixelDistance(with.At(x, y), without.At(x, y)));
      }
    }
    visible += best > 25;
  }
  EXPECT_GT(visible, 3) << "the ribbon barely changes the image";
}

TEST_F(DemoFeatureTest, HudTextDrawsInsideItsBox) {
  const int w = 640, h = 360;
  std::vector<UiPrimitive> full = DemoUi(w, h);
  // Takes the first left-aligned text, since the box checked below starts at text.x and runs to
  // the right.
  auto it = std::find_if(full.begin(), full.end(), [](const UiPrimitive& p) {
    return std::holds_alternative<UiText>(p) && std::get<UiText>(p).align == TextAlign::kLeft;
  });
  ASSERT_NE(it, full.end());
  const UiText text = std::get<UiText>(*it);
  std::vector<UiPrimitive> withoutText = full;
  // The iterator belongs to full, so its offset is used to find the same element in the copy.
  withoutText.erase(withoutText.begin() + (it - full.begin()));

  Frame frame = DemoFrame(scene(), 0);
  auto draw = [&](const std::vector<UiPrimitive>& ui) {
    return Capture(w, h, [&] {
      scene().renderer.Render(frame, w, h);
      scene().ui.Render(ui, scene().renderer, w, h);
    });
  };
  // Both pictures share the frame and the other overlay elements, so a clear difference between
  // them is due to the text.
  Image a = draw(full), b = draw(withoutText);
  const float textWidth = scene().ui.MeasureText(text.text, text.size);
  int inside = 0, outside = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Differences of 40 or less are ignored; larger ones are sorted by a box that reaches 2
      // pixels past the measured text on each side.
      if (PixelDistance(a.At(x, y), b.At(x, y)) <= 40) continue;
      bool in = x >= text.x - 2 && x <= text.x + textWidth + 2 && y >= text.y - 2 &&
                y <= text.y + text.size + 2;
      (in ? inside : outside)++;
    }
  }
  // Glyphs fill only part of their box, so 5% of its area is enough: text 100 wide and 20 high
  // needs more than 100 changed pixels.
  EXPECT_GT(inside, textWidth * text.size * 0.05f) << "text region looks empty";
  EXPECT_EQ(outside, 0) << "text drawn outside its box";
}

}  // namespace
}  // namespace gfx::testing
