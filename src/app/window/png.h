// A small PNG writer (8-bit RGBA, zlib-compressed IDAT) for screenshots.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/window/image.h"
#include "engine/file_write.h"

namespace gfx {

// CRC-32 as PNG chunks use it (ISO 3309 polynomial, reflected).
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

// Whole PNG file in memory. Returns an empty vector for an empty image.
std::vector<uint8_t> EncodePng(const Image& image);

// Writes the PNG to `path`, whole or not at all (see WriteFileWhole); on failure returns
// false and says why in `error`.
bool WritePng(const std::string& path, const Image& image, std::string* error);

}  // namespace gfx
