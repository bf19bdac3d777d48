// The crowd's flip-book and the frame-rate read-out.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/immediate_gui.h"
#include "engine/render_model.h"
#include "presentation/animate_crowd.h"
#include "scene_fixture.h"

namespace presentation_test {
namespace {

using engine::Vec2;

// Both stands have the same sheet and the same TimeDiff, so only the random delay can set them
// apart.
const char* kCrowd = R"toml(
[[material]]
name = "CrowdSheet"
texture = "crowd"
[[object]]
name = "StandA"
  [object.MeshRenderer]
  materials = ["CrowdSheet"]
  [object.Animate_Crowd]
  TimeDiff = 0.1
[[object]]
name = "StandB"
  [object.MeshRenderer]
  materials = ["CrowdSheet"]
  [object.Animate_Crowd]
  TimeDiff = 0.1
)toml";

// Two columns by four rows. Picture i lies at (i % 2) * 0.5 across and (i / 2) * 0.25 up, so
// picture 5 is at 0.5, 0.5.
const std::vector<Vec2> kSheet = {{0, 0},    {0.5f, 0},    {0, 0.25f}, {0.5f, 0.25f},
                                  {0, 0.5f}, {0.5f, 0.5f}, {0, 0.75f}, {0.5f, 0.75f}};

class Crowd : public SceneTest {
 protected:
  void SetUp() override { Load(kCrowd); }
  Vec2 Offset(const char* stand) {
    return Find(stand).GetComponent<engine::MeshRenderer>()->materials[0].textureOffset;
  }
};

TEST_F(Crowd, PicturesCycleThroughTheSheetAndWrapAfterEight) {
  // Lets the start run first. The pictures are then stepped by hand with no frame between them, so
  // the stand's own timer cannot add a step.
  Frames(1);
  auto& crowd = *Find("StandA").GetComponent<Animate_Crowd>();
  std::vector<Vec2> shown, expected;
  // Ten steps go past the end of the sheet: the ninth and tenth show pictures 0 and 1 again.
  for (int i = 0; i < 10; ++i) {
    crowd.Anim();
    shown.push_back(Offset("StandA"));
    expected.push_back(kSheet[i % 8]);
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(Crowd, EachStandStartsAfterItsOwnRandomDelayThenStepsEveryTimeDiff) {
  // An offset that is not on the sheet, so that the first picture at 0, 0 counts as a change too.
  Find("StandA").GetComponent<engine::MeshRenderer>()->materials[0].textureOffset = {9, 9};
  Frames(1);  // the stands start on this frame
  const double started = rt.time().time;
  auto& a = *Find("StandA").GetComponent<Animate_Crowd>();
  auto& b = *Find("StandB").GetComponent<Animate_Crowd>();
  for (const Animate_Crowd* c : {&a, &b}) {
    EXPECT_GE(c->StartDelay, 0.1f);
    EXPECT_LE(c->StartDelay, 0.75f);
  }
  EXPECT_NE(a.StartDelay, b.StartDelay);

  // Record every picture change of stand A over two seconds of play.
  std::vector<Vec2> changes;
  std::vector<double> times;
  Vec2 last = Offset("StandA");
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    // Looked at once a frame, so a change is timed to the end of the frame that made it.
    if (Offset("StandA") != last) {
      last = Offset("StandA");
      changes.push_back(last);
      times.push_back(rt.time().time);
    }
  }
  // Even the longest delay of 0.75 s leaves about 1.25 s, enough for some 13 pictures a tenth of a
  // second apart. The check also makes times[0] below valid.
  ASSERT_GE(changes.size(), 12u);
  EXPECT_GE(times[0] - started, a.StartDelay - 1e-6);
  EXPECT_LT(times[0] - started, a.StartDelay + engine::kFixedFrame + 1e-6) << "first frame due";
  for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i], kSheet[i % 8]) << i;
  // A step due between two frames waits for the next one, so a gap may be off by a frame, about
  // 0.017 s.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1, 0.02) << i;
}

const char* kReadout = R"toml(
[[object]]
name = "Stats"
  [object.fpsDisplay]
)toml";

// The read-out closes in on a new rate over many frames, hence the 200 frames before each check.
TEST_F(SceneTest, ReadoutConvergesToTheSteadyFrameRate) {
  Load(kReadout);
  Frames(200);
  // Still one label after 200 frames: each frame's label takes the place of the last instead of
  // adding to it.
  ASSERT_EQ(rt.gui().labels().size(), 1u);
  EXPECT_EQ(rt.gui().labels()[0].text, "16.7 ms (60 fps)");

  for (int i = 0; i < 200; ++i) rt.Step(1.0f / 30);
  EXPECT_EQ(rt.gui().labels()[0].text, "33.3 ms (30 fps)");

  rt.time().timeScale = 0;  // paused: frames are still drawn
  Frames(200);
  // With the time scale at 0 the reading still moves from 30 back to 60, so it must come from
  // unscaled frame time.
  EXPECT_EQ(rt.gui().labels()[0].text, "16.7 ms (60 fps)");
}

// The label is a fiftieth of the screen's height and the font a tenth. For 1079 that is 21.58 and
// 107.9, cut down to 21 and 107.
struct ScreenCase {
  Vec2 screen;
  float labelHeight;
  int fontSize;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.screen.x << "x" << c.screen.y;
}

class ReadoutLayout : public ::testing::TestWithParam<ScreenCase>, public SceneWorld {};

TEST_P(ReadoutLayout, LabelSpansTheTopOfTheScreenInWhiteAtAScaledSize) {
  Load(kReadout);
  // Set before the only frame that is run, so the label is laid out for this size.
  rt.SetScreenSize(GetParam().screen);
  Frames(1);
  ASSERT_EQ(rt.gui().labels().size(), 1u);
  const engine::GuiLabelItem& label = rt.gui().labels()[0];
  EXPECT_EQ(label.rect, (engine::GuiRect{0, 0, GetParam().screen.x, GetParam().labelHeight}));
  EXPECT_EQ(label.fontSize, GetParam().fontSize);
  EXPECT_EQ(label.color, engine::Color::White());
  EXPECT_EQ(label.alignment, engine::TextAnchor::UpperLeft);
}

// Heights that do not divide evenly round down.
INSTANTIATE_TEST_SUITE_P(Screens, ReadoutLayout,
                         ::testing::Values(ScreenCase{{1280, 720}, 14, 72},
                                           ScreenCase{{2340, 1080}, 21, 108},
                                           ScreenCase{{1920, 1079}, 21, 107},
                                           ScreenCase{{800, 601}, 12, 60}));

}  // namespace
}  // namespace presentation_test
