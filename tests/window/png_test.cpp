// The PNG writer: chunk layout, CRCs and a zlib round trip of the pixels.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "app/window/png.h"

namespace gfx {
namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
  uint32_t crc;
};

std::vector<Chunk> ParseChunks(const std::vector<uint8_t>& file) {
  std::vector<Chunk> chunks;
  size_t pos = 8;
  while (pos + 12 <= file.size()) {
    uint32_t len = ReadU32(&file[pos]);
    Chunk c{std::string(file.begin() + pos + 4, file.begin() + pos + 8),
            {file.begin() + pos + 8, file.begin() + pos + 8 + len},
            ReadU32(&file[pos + 8 + len])};
    chunks.push_back(std::move(c));
    pos += 12 + len;
  }
  EXPECT_EQ(pos, file.size()) << "trailing bytes after the last chunk";
  return chunks;
}

Image TestImage(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      img.Set(x, y, {uint8_t(x * 37), uint8_t(y * 91), uint8_t((x ^ y) * 13), uint8_t(255 - x)});
  }
  return img;
}

TEST(Crc32Test, MatchesTheStandardCheckValueAndZlib) {
  const std::string check = "123456789";
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(check.data()), check.size());
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
  EXPECT_EQ(Crc32({}, 0x1234u), 0x1234u) << "nothing more leaves a running CRC as it was";
  // Chained updates equal one pass.
  EXPECT_EQ(Crc32(bytes.subspan(4), Crc32(bytes.first(4))), Crc32(bytes));
  EXPECT_EQ(Crc32(bytes), crc32(0, bytes.data(), uInt(bytes.size())));
}

class PngRoundTrip : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PngRoundTrip, HeaderChunksAndPixelsDecode) {
  const auto [w, h] = GetParam();
  const Image img = TestImage(w, h);
  const std::vector<uint8_t> file = EncodePng(img);
  ASSERT_GT(file.size(), 8u);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_EQ(std::memcmp(file.data(), signature, 8), 0);

  std::vector<Chunk> chunks = ParseChunks(file);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  for (const Chunk& c : chunks) {
    std::vector<uint8_t> typed(c.type.begin(), c.type.end());
    typed.insert(typed.end(), c.data.begin(), c.data.end());
    EXPECT_EQ(c.crc, crc32(0, typed.data(), uInt(typed.size()))) << c.type;
  }
  const std::vector<uint8_t>& ihdr = chunks[0].data;
  ASSERT_EQ(ihdr.size(), 13u);
  EXPECT_EQ(ReadU32(&ihdr[0]), uint32_t(w));
  EXPECT_EQ(ReadU32(&ihdr[4]), uint32_t(h));
  EXPECT_EQ(ihdr[8], 8);  // bit depth
  EXPECT_EQ(ihdr[9], 6);  // RGBA

  const size_t stride = size_t(w) * 4;
  std::vector<uint8_t> raw((stride + 1) * h);
  uLongf rawSize = uLongf(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), uLong(chunks[1].data.size())),
            Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  // Undo the per-row filters (the writer may use None or Up).
  std::vector<uint8_t> pixels(stride * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    ASSERT_TRUE(filter == 0 || filter == 2) << "unexpected filter " << int(filter);
    for (size_t i = 0; i < stride; ++i) {
      uint8_t v = raw[y * (stride + 1) + 1 + i];
      uint8_t up = (filter == 2 && y > 0) ? pixels[(y - 1) * stride + i] : 0;
      pixels[y * stride + i] = uint8_t(v + up);
    }
  }
  EXPECT_EQ(pixels, img.rgba);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 48}));

TEST(PngWriteTest, ReportsEmptyImagesAndBadPaths) {
  std::string error;
  EXPECT_TRUE(EncodePng(Image()).empty());
  EXPECT_FALSE(WritePng("/tmp/never.png", Image(), &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", TestImage(2, 2), &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace gfx
