// Fonts ImGui cannot use are found before it sees them, and the interface
// falls back to ImGui's own font with one line saying why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/window/font_file.h"
#include "app/window/ui.h"
#include "window/gl_fixture.h"

namespace gfx::testing {
namespace {

// A font that cannot be opened leaves the stream empty, so the result is an empty vector rather
// than an error; the tests below take that as their cue to skip.
std::vector<uint8_t> DejaVu() {
  std::ifstream in(DejaVuBoldPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// remove_all clears whatever an earlier run left at the path, even a folder. The unnamed ofstream
// is destroyed at the end of its statement, so the bytes are flushed and the file closed before
// the path is handed out.
std::string Temp(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string p = ::testing::TempDir() + "/owc_font_" + name;
  std::filesystem::remove_all(p);
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return p;
}

struct Damaged {
  std::string name;
  std::vector<uint8_t> bytes;
  const char* says;
};

// Callers must first check that DejaVu() is not empty: the cuts and the reads of good[4] and
// good[5] index into its bytes without a check of their own.
std::vector<Damaged> DamagedFonts() {
  const std::vector<uint8_t> good = DejaVu();
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
  std::vector<uint8_t> garbage(4096);
  // The cast wraps modulo 256, so the bytes run 7, 138, 13, 144 and so on: the same on each run,
  // with no TrueType tag at the front.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 131 + 7);
  std::vector<uint8_t> noGlyphs = good;
  // Table entries are 16 bytes each and start after the 12-byte header; bytes 4 and 5 hold their
  // count, high byte first. With 18 tables, i runs from 12 to 284 and the last entry ends at 300.
  // Changing one letter of the tag hides the table while its offset and length stay valid.
  for (size_t i = 12; i + 16 <= 12 + 16 * size_t(good[4] << 8 | good[5]); i += 16) {
    if (std::string(good.begin() + long(i), good.begin() + long(i) + 4) == "glyf")
      noGlyphs[i] = 'x';
  }
  // The 40-byte cut holds the header, one whole entry and 12 bytes of the second, so the directory
  // itself is incomplete.
  return {
      {"empty", {}, "empty"},
      {"garbage", garbage, "not a TrueType font"},
      {"a few bytes", cut(8), "too short"},
      {"cut in the directory", cut(40), "table directory"},
      {"cut in half", cut(good.size() / 2), "runs past the end"},
      {"its last table cut", cut(good.size() - 16), "runs past the end"},
      {"no glyph table", noGlyphs, "no 'glyf'"},
  };
}

TEST(FontFile, DamagedFontsAreRefusedWithTheReason) {
  if (DejaVu().empty()) GTEST_SKIP() << DejaVuBoldPath() << " missing";
  // The undamaged font must pass, or the refusals below would prove nothing about the damage.
  EXPECT_EQ(CheckFontBytes(DejaVu()), "");
  for (const Damaged& d : DamagedFonts()) {
    SCOPED_TRACE(d.name);
    const std::string why = CheckFontBytes(d.bytes);
    EXPECT_NE(why.find(d.says), std::string::npos) << why;
  }
}

TEST(FontFile, OnlyAPlainFileIsRead) {
  const std::string folder = ::testing::TempDir() + "/owc_font_folder.ttf";
  std::filesystem::create_directories(folder);
  // The folder's name ends in .ttf, so only its file type can give it away, and /dev/zero would
  // never reach an end if it were read.
  const struct {
    std::string path;
    const char* says;
  } cases[] = {
      {folder, "not a plain file"},
      {"/dev/zero", "not a plain file"},
      {::testing::TempDir() + "/owc_font_none.ttf", "not found"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(ReadFontFile(c.path, &bytes, &error)) << c.path;
    EXPECT_EQ(error, c.says) << c.path;
  }
}

class FontFallback : public GlTest {};

TEST_F(FontFallback, AFontImGuiCannotUseGivesWayToItsOwn) {
  if (DejaVu().empty()) GTEST_SKIP() << DejaVuBoldPath() << " missing";
  std::vector<std::pair<std::string, std::string>> paths;  // path, what the line says
  for (const Damaged& d : DamagedFonts()) paths.push_back({Temp(d.name, d.bytes), d.says});
  const std::string folder = ::testing::TempDir() + "/owc_font_folder.ttf";
  std::filesystem::create_directories(folder);
  paths.push_back({folder, "not a plain file"});
  for (const auto& [path, says] : paths) {
    SCOPED_TRACE(path);
    UiRenderer ui;
    std::string error, warning;
    // Init must succeed even with an unusable font: the reason arrives in the warning, while error
    // is kept for a failed start.
    ASSERT_TRUE(ui.Init(&error, &warning, path)) << error;
    EXPECT_FALSE(ui.hasDejaVu());
    EXPECT_EQ(warning.find('\n'), std::string::npos);
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
    EXPECT_NE(warning.find(says), std::string::npos) << warning;
    EXPECT_NE(warning.find("ImGui's built-in font"), std::string::npos) << warning;
    // A positive width shows that the fallback font really has glyphs to measure.
    EXPECT_GT(ui.MeasureText("Play", 32), 0);
  }
}

}  // namespace
}  // namespace gfx::testing
