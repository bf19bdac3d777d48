#include "app/window/mip_levels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace gfx {

namespace {

// Source rows (or columns) [first, last] that destination index i averages.
// An odd last row or column folds into its neighbour's block, as GL does
// with floor-sized levels.
std::pair<int, int> SpanOf(int i, int srcSize, int dstSize) {
  int first = std::min(i * 2, srcSize - 1);
  int last = i == dstSize - 1 ? srcSize - 1 : std::min(first + 1, srcSize - 1);
  return {first, last};
}

void Upload(int level, TexelView t) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, t.width, t.height, t.channels == 1 ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, t.data);
}

}  // namespace

Texels HalveTexels(TexelView src) {
  Texels out;
  out.width = std::max(src.width / 2, 1);
  out.height = std::max(src.height / 2, 1);
  out.channels = src.channels;
  const int c = src.channels;
  out.bytes.resize(size_t(out.width) * out.height * c);
  const size_t stride = size_t(src.width) * c;
  for (int y = 0; y < out.height; ++y) {
    auto [y0, y1] = SpanOf(y, src.height, out.height);
    const uint8_t* top = src.data + y0 * stride;
    const uint8_t* bottom = src.data + y1 * stride;
    uint8_t* q = &out.bytes[size_t(y) * out.width * c];
    for (int x = 0; x < out.width; ++x, q += c) {
      auto [x0, x1] = SpanOf(x, src.width, out.width);
      if (y1 == y0 + 1 && x1 == x0 + 1) {  // the common 2 x 2 block
        const uint8_t *a = top + size_t(x0) * c, *b = bottom + size_t(x0) * c;
        for (int k = 0; k < c; ++k) q[k] = uint8_t((a[k] + a[k + c] + b[k] + b[k + c] + 2) / 4);
        continue;
      }
      const unsigned n = unsigned((y1 - y0 + 1) * (x1 - x0 + 1));
      for (int k = 0; k < c; ++k) {
        unsigned sum = 0;
        for (int sy = y0; sy <= y1; ++sy)
          for (int sx = x0; sx <= x1; ++sx) sum += src.data[sy * stride + size_t(sx) * c + k];
        q[k] = uint8_t((sum + n / 2) / n);
      }
    }
  }
  return out;
}

int MipLevelCount(int width, int height) {
  int levels = 1;
  for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
  return levels;
}

void UploadTextureLevels(TexelView base, bool mipmaps) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Storage for the whole chain at once: given level by level, the driver
  // guesses the chain and keeps a level's first copy beside it.
  const int levels = mipmaps ? MipLevelCount(base.width, base.height) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, base.channels == 1 ? GL_R8 : GL_RGBA8, base.width,
                 base.height);
  Upload(0, base);
  Texels level;
  for (int l = 1; l < levels; ++l) {
    level = HalveTexels(l == 1 ? base : level.view());
    Upload(l, level.view());
  }
}

}  // namespace gfx
