// Scripted taps press the scene's controls at their time, by name or by pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/scripted_taps.h"
#include "app_fixture.h"
#include "engine/object.h"

namespace app::testing {
namespace {

class ScriptedTapsTest : public SceneTest {
 protected:
  // Frames of play from where the last call left off.
  void Play(ScriptedTaps& taps, float seconds) {
    int frames = int(std::lround(seconds / engine::kFixedFrame));
    for (int i = 0; i < frames; ++i, ++frame) {
      taps.Feed(rt, float(frame) * engine::kFixedFrame);
      rt.Step(engine::kFixedFrame);
    }
  }
  int frame = 0;

  // The pause button opens the pause panel at the tap's time, and only once.
  void ExpectTapPauses(const Tap& tap) {
    ASSERT_TRUE(LoadNets());
    ScriptedTaps taps({tap});
    Play(taps, 0.4f);
    EXPECT_FALSE(Object("Pause Panel").activeSelf());
    Play(taps, 0.2f);
    EXPECT_TRUE(Object("Pause Panel").activeSelf());
    Object("Pause Panel").SetActive(false);
    Play(taps, 1);
    EXPECT_FALSE(Object("Pause Panel").activeSelf());
  }
};

TEST_F(ScriptedTapsTest, ATapByPixelCountsFromTheTopLeftLikeTheScreenshot) {
  ExpectTapPauses({0.5f, "", {1280 - 24 - 46, 24 + 46}});
}

TEST_F(ScriptedTapsTest, ATapByNameHitsTheObjectsCentre) {
  ExpectTapPauses({0.5f, "PauseButton", {}});
}

TEST_F(ScriptedTapsTest, ATapOnAMissingObjectIsReported) {
  ASSERT_TRUE(LoadNets());
  ScriptedTaps taps({{0, "Pause Panel", {}}, {0, "Nobody", {}}});
  std::vector<std::string> warnings;
  taps.onWarning = [&](const std::string& w) { warnings.push_back(w); };
  Play(taps, 0.1f);
  ASSERT_EQ(warnings.size(), 2u);  // the hidden panel cannot be tapped either
  EXPECT_NE(warnings[1].find("Nobody"), std::string::npos);
}

}  // namespace
}  // namespace app::testing
