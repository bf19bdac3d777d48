// The executable end to end: an offscreen screenshot of a scene, and the
// clear refusals with their exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_fixture.h"
#include "command_run.h"

namespace app::testing {
namespace {

using Outcome = test_support::CommandRun;

Outcome Onewicket(const std::string& args, const std::string& env = "") {
  // Mesa's driver leaves a few bytes behind when a GL context goes at exit,
  // which a sanitized build would report as the program's own leak.
  return test_support::RunCommand("ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " + env + " '" +
                                  std::string(OWC_ONEWICKET_PATH) + "' " + args + " 2>&1");
}

std::string Temp(const std::string& name) {
  return ::testing::TempDir() + "/onewicket_test_" + name;
}

uint32_t BigEndian(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

TEST(OnewicketTest, WritesAScreenshotOfASceneOffscreen) {
  std::string png = Temp("nets.png");
  std::filesystem::remove(png);
  Outcome r = Onewicket("--scene-file '" + NetsScenePath() + "' --screenshot '" + png +
                        "' --seconds 0.5 --size 320x180 --tap PauseButton@0.2");
  if (r.status != 0 && r.output.find("GL ES") != std::string::npos)
    GTEST_SKIP() << "no GL ES 3.0 here: " << r.output;
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("scene 'Nets'"), std::string::npos) << r.output;
  std::ifstream in(png, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian(bytes, 16), 320u);
  EXPECT_EQ(BigEndian(bytes, 20), 180u);
}

TEST(OnewicketTest, RefusesWhatItCannotRunWithOneClearMessage) {
  std::string broken = Temp("broken.toml");
  std::ofstream(broken) << "[[object]]\nname = \"Ball\"\n  [object.NoSuchComponent]\n";
  std::string png = Temp("never.png");
  const struct {
    std::string args, env;
    int status;
    const char* says;
  } cases[] = {
      {"--frobnicate", "", 2, "--frobnicate"},
      {"--size 1280", "", 2, "WxH"},
      {"--scene-file '" + broken + "' --screenshot '" + png + "'", "", 1, "broken.toml"},
      {"--scene Nowhere --assets " OWC_ASSETS_DIR " --screenshot '" + png + "'", "", 1,
       "no scene named 'Nowhere'"},
      {"--assets " OWC_TEST_SCENES_DIR " --screenshot '" + png + "'", "", 1,
       OWC_TEST_SCENES_DIR "/figures/poses.toml: cannot open the poses file"},
      {"--assets /no/such/folder --screenshot '" + png + "'", "", 1, "/no/such/folder"},
      // No display and no screenshot: say so rather than crash, whether the driver is named
      // or left to SDL (which would fall back to one that shows nothing).
      {"--scene-file '" + NetsScenePath() + "'",
       "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", 1, "--screenshot"},
      {"--scene-file '" + NetsScenePath() + "'",
       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 1, "no display available"},
      {"--scene-file '" + NetsScenePath() + "' --video-driver x11",
       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 1, "--screenshot"},
  };
  for (const auto& c : cases) {
    Outcome r = Onewicket(c.args, c.env);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    if (c.status == 1) {
      EXPECT_EQ(r.output.find("onewicket: "), r.output.rfind("onewicket: ")) << r.output;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace app::testing
