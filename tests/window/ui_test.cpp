// UI primitives land where their pixel coordinates (y down) say.
#include <gtest/gtest.h>

#include <fstream>

#include "window/gl_fixture.h"

namespace gfx::testing {
namespace {

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

// Bounding box of pixels that are not black.
Box LitBox(const Image& img) {
  Box b;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      Rgba8 c = img.At(x, y);
      if (std::max({c.r, c.g, c.b}) < 60) continue;
      b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

class UiTest : public GlTest {
 protected:
  Image Draw(const std::vector<UiPrimitive>& ui) {
    return Capture(kW, kH, [&] {
      Frame black;
      black.lighting.skyZenith = black.lighting.skyHorizon = {0, 0, 0};
      black.lighting.towardsSun = {0, -1, 0};  // keep the sun glow off screen
      black.camera.rotation = engine::Quat::Euler(-80, 0, 0);
      scene().renderer.Render(black, kW, kH);
      scene().ui.Render(ui, scene().renderer, kW, kH);
    });
  }
  static constexpr int kW = 400, kH = 200;
};

TEST_F(UiTest, LoadsDejaVuWhenInstalled) {
  if (!std::ifstream(DejaVuBoldPath()).good()) GTEST_SKIP() << DejaVuBoldPath() << " missing";
  EXPECT_TRUE(scene().ui.hasDejaVu());
  EXPECT_TRUE(scene().fontWarning.empty());
}

TEST_F(UiTest, RectsUseTopLeftOriginWithYDown) {
  Image img = Draw({UiRect{50, 20, 100, 40, {1, 1, 1, 1}}});
  Box b = LitBox(img);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.x0, 50);
  EXPECT_EQ(b.y0, 20);
  EXPECT_EQ(b.x1, 149);
  EXPECT_EQ(b.y1, 59);
}

TEST_F(UiTest, ImageFillCutsTheWidth) {
  for (float fill : {0.25f, 0.5f, 1.0f}) {
    Image img = Draw({UiImage{40, 50, 200, 30, 0, {1, 1, 1, 1}, fill}});
    Box b = LitBox(img);
    ASSERT_FALSE(b.empty()) << fill;
    EXPECT_EQ(b.x0, 40) << fill;
    EXPECT_NEAR(b.x1 + 1, 40 + 200 * fill, 1.0) << fill;
  }
  EXPECT_TRUE(LitBox(Draw({UiImage{40, 50, 200, 30, 0, {1, 1, 1, 1}, 0.0f}})).empty());
}

struct AlignCase {
  TextAlign align;
  bool middle;
  float expectLeft;  // as a multiple of the text width, relative to x
  float expectTop;   // as a multiple of the text size, relative to y
};

class TextAlignTest : public UiTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, TextSitsOnItsAnchor) {
  const AlignCase c = GetParam();
  const float x = 200, y = 100, size = 40;
  const std::string s = "HIT 64";
  Image img = Draw({UiText{x, y, s, size, {1, 1, 1, 1}, c.align, c.middle}});
  Box b = LitBox(img);
  ASSERT_FALSE(b.empty());
  float width = scene().ui.MeasureText(s, size);
  float left = x + c.expectLeft * width, top = y + c.expectTop * size;
  // Glyph ink sits inside the advance box: a few pixels of side bearing and
  // the line's ascent gap above capitals.
  EXPECT_NEAR(b.x0, left, 6);
  EXPECT_NEAR(b.x1, left + width, 6);
  EXPECT_GE(b.y0, top - 1);
  EXPECT_LE(b.y1, top + size + 1);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlign::kLeft, false, 0, 0},
                                           AlignCase{TextAlign::kCenter, false, -0.5f, 0},
                                           AlignCase{TextAlign::kRight, false, -1, 0},
                                           AlignCase{TextAlign::kCenter, true, -0.5f, -0.5f}));

}  // namespace
}  // namespace gfx::testing
