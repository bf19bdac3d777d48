// Mipmap levels built on the CPU and uploaded one by one. A software GL
// (llvmpipe) builds them with a blit whose shader it compiles on first use,
// a tenth of a second at start-up; the box filter here is the same average.
#pragma once

#include <cstdint>
#include <vector>

#include "app/window/image.h"

namespace gfx {

// 8-bit texels of one channel (uploaded as GL_R8) or four (GL_RGBA8), rows
// in order, tightly packed.
struct TexelView {
  int width = 0, height = 0, channels = 4;
  const uint8_t* data = nullptr;
};

struct Texels {
  int width = 0, height = 0, channels = 4;
  std::vector<uint8_t> bytes;
  TexelView view() const { return {width, height, channels, bytes.data()}; }
};

inline TexelView ViewOf(const Image& image) {
  return {image.width, image.height, 4, image.rgba.data()};
}

// The next level down: half the size (rounded down, at least 1) in each
// direction, each texel the mean of the block it covers (2 x 2, or up to
// 3 wide where an odd edge folds in).
Texels HalveTexels(TexelView texels);

// Number of levels from `width` x `height` down to 1 x 1.
int MipLevelCount(int width, int height);

// Gives the bound GL_TEXTURE_2D immutable storage for `texels` and uploads
// it as level 0 and, with `mipmaps`, every level down to 1 x 1.
void UploadTextureLevels(TexelView texels, bool mipmaps);

}  // namespace gfx
