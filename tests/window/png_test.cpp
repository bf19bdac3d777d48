// The PNG writer: what it writes, read back by libpng, is the image, pixel for pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>

#include "app/window/png.h"

namespace gfx {
namespace {

Image TestImage(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      img.Set(x, y, {uint8_t(x * 37), uint8_t(y * 91), uint8_t((x ^ y) * 13), uint8_t(255 - x)});
  }
  return img;
}

// The file as libpng reads it back: 8-bit RGBA, top row first; empty when it is refused.
Image Decode(const std::vector<uint8_t>& file, std::string* why) {
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&read, file.data(), file.size())) {
    *why = read.message;
    return {};
  }
  read.format = PNG_FORMAT_RGBA;
  Image img(int(read.width), int(read.height));
  if (!png_image_finish_read(&read, nullptr, img.rgba.data(), 0, nullptr)) {
    *why = read.message;
    return {};
  }
  return img;
}

class PngRoundTrip : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PngRoundTrip, ReadsBackAsTheSamePixels) {
  const auto [w, h] = GetParam();
  const Image img = TestImage(w, h);
  const std::vector<uint8_t> file = EncodePng(img);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GT(file.size(), sizeof signature);
  ASSERT_EQ(std::memcmp(file.data(), signature, sizeof signature), 0);
  std::string why;
  const Image back = Decode(file, &why);
  EXPECT_EQ(why, "");
  EXPECT_EQ(back.width, w);
  EXPECT_EQ(back.height, h);
  EXPECT_EQ(back.rgba, img.rgba);
}

// 1x1, odd sizes, and rows long enough to fill several of libpng's IDAT chunks.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 48},
                                           std::pair{1280, 9}));

TEST(PngWriteTest, ReportsEmptyImagesAndBadPaths) {
  std::string error;
  EXPECT_TRUE(EncodePng(Image(), &error).empty());
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(WritePng("/tmp/never.png", Image(), &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", TestImage(2, 2), &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace gfx
