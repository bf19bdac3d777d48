// Screenshots as PNG files (8-bit RGBA), through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/window/image.h"

namespace gfx {

// Whole PNG file in memory. Returns an empty vector for an empty image, or when libpng fails
// (then says why in `error`, when given).
std::vector<uint8_t> EncodePng(const Image& image, std::string* error = nullptr);

// Writes the PNG to `path`, whole or not at all (see WriteFileWhole); on failure returns
// false and says why in `error`.
bool WritePng(const std::string& path, const Image& image, std::string* error);

}  // namespace gfx
