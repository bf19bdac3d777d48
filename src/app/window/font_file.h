// A TrueType font read and checked before ImGui sees it: ImGui's font code
// trusts its bytes (a garbage or truncated file trips an assertion or reads
// past the end), so only a plain file whose table directory and the tables
// glyphs are built from lie wholly inside it is handed over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

// DejaVu Sans Bold is 700 KB; whole font families stay well under this.
constexpr size_t kMaxFontFileBytes = size_t{32} * 1024 * 1024;

// Empty when `bytes` is a TrueType or OpenType font ImGui can build glyphs
// from; else what is wrong with it.
std::string CheckFontBytes(const std::vector<uint8_t>& bytes);

// Reads and checks the font at `path`; false with the reason in `error`
// ("not found" when there is no such file).
bool ReadFontFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);

}  // namespace gfx
