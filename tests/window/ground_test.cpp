// Ground layout and its procedural textures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/window/ground.h"
#include "app/window/ground_textures.h"

namespace gfx {
namespace {

TEST(CrowdSheetTest, FlipBookFramesTileTheTwoByFourSheet) {
  // Collects the distinct offsets: two frames sharing a cell would leave fewer than 8.
  std::set<std::pair<float, float>> seen;
  for (int f = 0; f < 8; ++f) {
    engine::Vec2 off, scale;
    CrowdFrameUv(f, &off, &scale);
    EXPECT_FLOAT_EQ(scale.x, 0.5f);
    EXPECT_FLOAT_EQ(scale.y, 0.25f);
    EXPECT_GE(off.x, 0);
    EXPECT_LE(off.x + scale.x, 1.0f);
    EXPECT_LE(off.y + scale.y, 1.0f);
    seen.insert({off.x, off.y});
  }
  EXPECT_EQ(seen.size(), 8u);
  engine::Vec2 a, b, s;
  // A frame before the first wraps to the end of the cycle, so -1 must give the cell of frame 7.
  CrowdFrameUv(-1, &a, &s);
  CrowdFrameUv(7, &b, &s);
  EXPECT_EQ(a, b);
}

TEST(CrowdSheetTest, ConsecutiveFramesMoveTheArms) {
  const int fw = 128, fh = 64;
  Image sheet = MakeCrowdSheet(fw, fh);
  ASSERT_EQ(sheet.width, fw * kCrowdColumns);
  ASSERT_EQ(sheet.height, fh * kCrowdRows);
  for (int f = 0; f < 8; ++f) {
    // Frame 7 is compared with frame 0, so the seam of the loop is covered too.
    int g = (f + 1) % 8;
    int changed = 0;
    for (int y = 0; y < fh; ++y) {
      for (int x = 0; x < fw; ++x) {
        // Frame f sits in column f % 2 and row f / 2: frame 5 is in column 1, row 2, and starts at
        // texel (128, 128).
        changed += !(sheet.At((f % 2) * fw + x, (f / 2) * fh + y) ==
                     sheet.At((g % 2) * fw + x, (g / 2) * fh + y));
      }
    }
    // The limit is 128 * 64 / 50 = 163 texels, so a few stray differences do not count as
    // movement.
    EXPECT_GT(changed, fw * fh / 50) << "frames " << f << " and " << g << " look the same";
  }
}

TEST(GroundTexturesTest, GrassHasTwoToneStripesAndPitchIsLighterBrown) {
  Image grass = MakeGrassImage(256, 150, 5);
  auto g = [&](int x) { return grass.At(x, 128).g; };
  int minG = 255, maxG = 0;
  // Scans one row of the green channel; the spread between its darkest and brightest texel is what
  // makes stripes running across x visible.
  for (int x = 0; x < 256; ++x) minG = std::min(minG, int(g(x))), maxG = std::max(maxG, int(g(x)));
  EXPECT_GT(maxG - minG, 15) << "no visible mowing stripes";
  Image pitch = MakePitchImage(64, 256);
  Rgba8 mid = pitch.At(32, 128), edgeGrass = grass.At(10, 10);
  // Red well above blue stands for brown, and the sum of the channels for brightness. The 8-bit
  // channels are promoted to int, so the sums cannot wrap.
  EXPECT_GT(mid.r, mid.b + 40);
  EXPECT_GT(mid.r + mid.g + mid.b, edgeGrass.r + edgeGrass.g + edgeGrass.b);
}

TEST(GroundLayoutTest, CreasesAndStumpsFollowTheLaws) {
  using namespace ground;
  EXPECT_NEAR(kStrikerStumpsZ - kBowlerStumpsZ, 20.12f, 1e-4f);
  // Half the pitch must reach past the bowler's stumps and on to the popping crease, or that
  // crease would be drawn on grass.
  EXPECT_GT(kPitchLength / 2, kPitchCentreZ - kBowlerStumpsZ + kPoppingCreaseGap);
  EXPECT_NEAR(kStumpHeight, 0.711f, 1e-4f);
  EXPECT_NEAR(kStumpSetWidth, 0.2286f, 1e-4f);
  EXPECT_LT(kBoundaryRadius, kFieldRadius);
}

// Items standing at an end's stumps: the three stumps and two bails.
int ItemsAtStumps(const std::vector<DrawItem>& items, float z) {
  int n = 0;
  for (const DrawItem& d : items) {
    // Transforming the origin gives the item's position, whatever its scale or rotation.
    engine::Vec3 p = gfx::TransformPoint(d.model, {});
    // The height limit leaves out whatever lies flat on the ground at the same z.
    n += std::abs(p.z - z) < 0.01f && std::abs(p.x) < 0.2f && p.y > 0.1f;
  }
  return n;
}

TEST(GroundLayoutTest, EachEndsStumpsCanBeLeftToTheScene) {
  GroundAssets assets;
  const struct {
    GroundOptions options;
    int bowlerEnd, strikerEnd;
  } cases[] = {
      {{}, 5, 5},
      {{.strikerStumps = false}, 5, 0},
      {{.bowlerStumps = false}, 0, 5},
      {{false, false}, 0, 0},
  };
  std::vector<DrawItem> all;
  AppendGround(assets, 0, all);
  for (const auto& c : cases) {
    std::vector<DrawItem> items;
    AppendGround(assets, 0, items, c.options);
    EXPECT_EQ(ItemsAtStumps(items, ground::kBowlerStumpsZ), c.bowlerEnd);
    EXPECT_EQ(ItemsAtStumps(items, ground::kStrikerStumpsZ), c.strikerEnd);
    // The drop in item count must equal the missing stumps and bails: with one end off, 10 - 5 - 0
    // = 5. Anything more would mean that the option also removed other parts of the ground.
    EXPECT_EQ(all.size() - items.size(), size_t(10 - c.bowlerEnd - c.strikerEnd));
  }
}

}  // namespace
}  // namespace gfx
