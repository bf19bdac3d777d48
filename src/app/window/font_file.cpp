/*
 * Loads a font file and refuses it with a short reason unless its structure holds together.
 * ReadFontFile vets the path and size, reads the bytes and hands them to CheckFontBytes, which
 * moves from the header to the table directory, the needed tables and finally the glyph offsets.
 * Each stage proves the bounds that the next one reads within, so their order matters. An empty
 * reason means the font was accepted.
 */
#include "app/window/font_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gfx {

namespace {

// Big-endian read: bytes 01 02 give 258. The index is not checked here, so callers must first
// prove that at + bytes lies within b.
uint32_t Be(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + i];
  return v;
}

// The tables stb_truetype reads to build glyphs, and the least each must hold for the
// fields it reads at fixed offsets.
struct Needed {
  const char* tag;
  uint32_t least;
};
// The minimum for 'head' covers the field read at offset 50 below, and that for 'maxp' the glyph
// count at offset 4.
constexpr Needed kTables[] = {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4},
                              {"loca", 2}, {"glyf", 10}, {"maxp", 6}};

}  // namespace

std::string CheckFontBytes(const std::vector<uint8_t>& b) {
  if (b.empty()) return "the file is empty";
  if (b.size() < 12) return "too short for a font";
  const uint32_t version = Be(b, 0, 4);
  if (version != 0x00010000 && version != 0x74727565 /* "true" */)
    return "not a TrueType font (its first bytes are not a font's)";
  const uint32_t tables = Be(b, 4, 2);
  // Records of 16 bytes follow a 12-byte header, so ten tables need 172 bytes. The loops below
  // index the records relying on this check.
  if (12 + size_t(tables) * 16 > b.size()) return "cut short inside its table directory";
  for (uint32_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + size_t(i) * 16;
    // The sum is made in 64 bits because offset and length are both 32-bit: 0xFFFFFFF0 + 0x20
    // would otherwise wrap to 0x10 and pass.
    if (uint64_t(Be(b, entry + 8, 4)) + Be(b, entry + 12, 4) > b.size()) {
      return "cut short: its '" +
             std::string(b.begin() + long(entry), b.begin() + long(entry) + 4) +
             "' table runs past the end";
    }
  }
  for (const Needed& need : kTables) {
    bool found = false;
    for (uint32_t i = 0; i < tables; ++i) {
      const size_t entry = 12 + size_t(i) * 16;
      if (std::memcmp(&b[entry], need.tag, 4) != 0) continue;
      if (Be(b, entry + 12, 4) < need.least)
        return std::string("its '") + need.tag + "' table is too short";
      found = true;
      break;
    }
    if (!found) return std::string("it has no '") + need.tag + "' table";
  }
  // Every glyph the atlas builds is found through 'loca' into 'glyf': the offsets must
  // stay inside 'glyf'. 'head' says how 'loca' is written, 'maxp' how many glyphs.
  auto table = [&](const char* tag, uint64_t* offset, uint64_t* length) {
    // Takes the first record with the tag, the same one whose length was checked above. Outputs
    // stay untouched if there is none, which the previous loop has ruled out.
    for (uint32_t i = 0; i < tables; ++i) {
      const size_t entry = 12 + size_t(i) * 16;
      if (std::memcmp(&b[entry], tag, 4) == 0) {
        *offset = Be(b, entry + 8, 4);
        *length = Be(b, entry + 12, 4);
        return;
      }
    }
  };
  uint64_t head = 0, headLen = 0, maxp = 0, maxpLen = 0, loca = 0, locaLen = 0, glyf = 0,
           glyfLen = 0;
  table("head", &head, &headLen);
  table("maxp", &maxp, &maxpLen);
  table("loca", &loca, &locaLen);
  table("glyf", &glyf, &glyfLen);
  const bool longOffsets = Be(b, head + 50, 2) != 0;
  const uint64_t glyphs = Be(b, maxp + 4, 2);
  const uint64_t entrySize = longOffsets ? 4 : 2;
  // 'loca' has one entry more than there are glyphs, to mark the end of the last one: 100 glyphs
  // in the short form need 202 bytes.
  if ((glyphs + 1) * entrySize > locaLen) return "its 'loca' table is shorter than its glyphs";
  for (uint64_t g = 0; g <= glyphs; ++g) {
    uint64_t at = Be(b, loca + g * entrySize, int(entrySize));
    // The short form stores offsets halved.
    if (!longOffsets) at *= 2;
    // An offset equal to the table's length is valid, as the closing entry normally points there.
    if (at > glyfLen) return "a glyph lies outside its 'glyf' table";
  }
  return {};
}

bool ReadFontFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) {
    *error = "not found";
    return false;
  }
  if (!std::filesystem::is_regular_file(st)) {
    *error = "not a plain file";
    return false;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  // The size is tested before reading, so an oversized file is never loaded into memory.
  if (ec || size > kMaxFontFileBytes) {
    *error = ec ? "cannot be read: " + ec.message() : "larger than any font";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot be opened";
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The stream iterator simply stops on a read error, so a short read also ends up here.
  if (bytes->size() != size) {
    *error = "changed while it was read";
    return false;
  }
  *error = CheckFontBytes(*bytes);
  return error->empty();
}

}  // namespace gfx
