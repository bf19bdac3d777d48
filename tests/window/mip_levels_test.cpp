// Mipmap levels made on the CPU: sizes down to 1 x 1 and the box average,
// odd edges included, for RGBA and single-channel texels.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/mip_levels.h"

namespace gfx {
namespace {

TEST(MipLevelsTest, CountsLevelsDownToOneTexel) {
  const struct {
    int width, height, levels;
  } cases[] = {{1, 1, 1}, {2, 2, 2}, {1024, 1024, 11}, {128, 1024, 11}, {640, 360, 10}, {3, 1, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(MipLevelCount(c.width, c.height), c.levels) << c.width << "x" << c.height;
}

TEST(MipLevelsTest, EachTexelIsTheRoundedMeanOfItsBlock) {
  const struct {
    int width, height, channels;
    std::vector<uint8_t> in, out;
    int outWidth, outHeight;
  } cases[] = {
      // 2 x 2 blocks of a 4 x 2 single-channel image; 1 + 2 + 5 + 7 = 15 rounds to 4.
      {4, 2, 1, {1, 2, 10, 20, 5, 7, 30, 40}, {4, 25}, 2, 1},
      // An odd width: the last column folds into the last block (3 wide).
      {3, 2, 1, {0, 30, 60, 0, 30, 60}, {30}, 1, 1},
      // A single row halves along x only.
      {4, 1, 1, {10, 20, 200, 100}, {15, 150}, 2, 1},
      // RGBA channels average apart; alpha too.
      {2,
       2,
       4,
       {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 255, 255, 255, 0},
       {128, 128, 128, 128},
       1,
       1},
      // A single texel stays itself.
      {1, 1, 4, {9, 8, 7, 6}, {9, 8, 7, 6}, 1, 1},
  };
  for (const auto& c : cases) {
    Texels half = HalveTexels({c.width, c.height, c.channels, c.in.data()});
    EXPECT_EQ(half.width, c.outWidth) << c.width << "x" << c.height;
    EXPECT_EQ(half.height, c.outHeight) << c.width << "x" << c.height;
    EXPECT_EQ(half.channels, c.channels);
    EXPECT_EQ(half.bytes, c.out) << c.width << "x" << c.height;
  }
}

TEST(MipLevelsTest, AFlatImageStaysFlatAllTheWayDown) {
  Image flat(100, 60, {40, 80, 120, 200});
  Texels level;
  TexelView at = ViewOf(flat);
  for (int l = 1; l < MipLevelCount(flat.width, flat.height); ++l) {
    level = HalveTexels(at);
    at = level.view();
    for (size_t i = 0; i < level.bytes.size(); i += 4) {
      ASSERT_EQ((std::vector<uint8_t>(level.bytes.begin() + i, level.bytes.begin() + i + 4)),
                (std::vector<uint8_t>{40, 80, 120, 200}))
          << "level " << l;
    }
  }
  EXPECT_EQ(level.width, 1);
  EXPECT_EQ(level.height, 1);
}

}  // namespace
}  // namespace gfx
