// The programs on a machine missing pieces they lean on: no GL, no sound
// device, no font, a folder of assets without the scenes. Each says what is
// missing once and goes on where it can (silently, without sound; with
// ImGui's own font) or stops with a non-zero status where it cannot. A missing
// display, a missing assets folder and bad flags are the window game's own
// tests (tests/app).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "command_run.h"

namespace reliability {
namespace {

using Outcome = test_support::CommandRun;

Outcome Shell(const std::string& command) {
  // GL drivers leave a few bytes behind at exit, which LeakSanitizer would
  // count as the program's own.
  return test_support::RunCommand("ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " + command +
                                  " 2>&1");
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Temp(const std::string& name) {
  return ::testing::TempDir() + "/owc_environment_" + name;
}

bool Have(const char* tool) {
  return Shell(std::string("command -v ") + tool + " >/dev/null").status == 0;
}

TEST(Environment, SimulatorWithoutItsScenesSaysWhichFileAndFails) {
  const std::string empty = Temp("assets");
  std::filesystem::create_directories(empty);
  Outcome r = Shell(std::string("'") + OWC_SIM_EXE + "' --assets '" + empty + "'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("DID NOT FINISH"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("scenes/MainMenu.toml"), std::string::npos) << r.output;
}

#ifdef OWC_GAME_EXE
const std::string kGame = std::string("'") + OWC_GAME_EXE + "'";

TEST(Environment, WithoutGlTheGameSaysSoOnceAndStops) {
  const std::string png = Temp("nogl.png");
  std::filesystem::remove(png);
  // No EGL vendor to load: no GL of any kind.
  Outcome r = Shell("__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json " + kGame +
                    " --screenshot '" + png + "' --seconds 0");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(Occurrences(r.output, "onewicket: "), 1) << r.output;
  EXPECT_NE(r.output.find("GL ES 3.0"), std::string::npos) << r.output;
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(Environment, WithoutItsFontTheGameWarnsOnceAndDrawsAnyway) {
  const std::string png = Temp("nofont.png");
  const std::string empty = Temp("fonts");
  std::filesystem::remove(png);
  std::filesystem::create_directories(empty);
  // The font folder hidden behind an empty one, for this process alone.
  if (Shell("unshare -m true").status != 0) GTEST_SKIP() << "no mount namespaces here";
  Outcome r =
      Shell("unshare -m sh -c \"mount --bind '" + empty + "' /usr/share/fonts/truetype/dejavu && " +
            kGame + " --screenshot '" + png + "' --seconds 0\"");
  if (r.output.find("mount:") != std::string::npos) GTEST_SKIP() << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(Occurrences(r.output, "not found"), 1) << r.output;
  EXPECT_NE(r.output.find("DejaVuSans-Bold.ttf"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(Environment, WithoutASoundDeviceTheGamePlaysSilently) {
  if (!Have("xvfb-run")) GTEST_SKIP() << "no xvfb-run for a window";
  // A window on a virtual display, asked to stop (SIGINT) after two seconds.
  Outcome r = Shell(
      "SDL_AUDIODRIVER=no-such-device xvfb-run -a sh -c \"timeout --preserve-status "
      "-s INT 2 " +
      kGame + "; echo exit=\\$?\"");
  EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
  EXPECT_EQ(Occurrences(r.output, "playing without sound"), 1) << r.output;
}
#endif

}  // namespace
}  // namespace reliability
