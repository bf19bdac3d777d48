#include "app/window/png.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace gfx {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], std::span<const uint8_t> data) {
  PutU32(out, uint32_t(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The chunk CRC covers the type and the data, not the length.
  PutU32(out, Crc32(std::span(out).subspan(start)));
}

}  // namespace

// zlib's CRC-32 is PNG's. Given no buffer it returns its initial value, not `crc`.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  if (bytes.empty()) return crc;
  return uint32_t(crc32_z(crc, bytes.data(), bytes.size()));
}

// Deflates the rows one at a time, each with the "Up" filter (a row minus
// the one above compresses far better than raw pixels on smooth renders), so
// that no filtered copy of the whole image is held. The fastest level: a
// screenshot is written once, and level 6 takes several times as long for a
// file a few percent smaller.
static bool DeflateRows(const Image& image, std::vector<uint8_t>* packed) {
  const size_t stride = size_t(image.width) * 4;
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
  std::vector<uint8_t> row(stride + 1);
  std::array<uint8_t, size_t{64} * 1024> chunk;
  int status = Z_OK;
  for (int y = 0; y <= image.height && status == Z_OK; ++y) {
    const bool last = y == image.height;
    if (!last) {
      const uint8_t* now = &image.rgba[y * stride];
      const uint8_t* above = y > 0 ? now - stride : nullptr;
      row[0] = 2;
      for (size_t i = 0; i < stride; ++i) row[i + 1] = uint8_t(now[i] - (above ? above[i] : 0));
    }
    z.next_in = row.data();
    z.avail_in = last ? 0 : uInt(row.size());
    do {
      z.next_out = chunk.data();
      z.avail_out = uInt(chunk.size());
      status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      packed->insert(packed->end(), chunk.data(), z.next_out);
    } while (status == Z_OK && z.avail_out == 0);
    if (last && status == Z_STREAM_END) status = Z_OK;
  }
  deflateEnd(&z);
  return status == Z_OK;
}

std::vector<uint8_t> EncodePng(const Image& image) {
  if (image.empty()) return {};
  std::vector<uint8_t> packed;
  if (!DeflateRows(image, &packed)) return {};

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, uint32_t(image.width));
  PutU32(ihdr, uint32_t(image.height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit, RGBA, deflate, adaptive, no interlace
  PutChunk(out, "IHDR", ihdr);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, const Image& image, std::string* error) {
  std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) {
    if (error) *error = "cannot encode an empty image as PNG";
    return false;
  }
  return engine::WriteFileWhole(path, bytes, error);
}

}  // namespace gfx
