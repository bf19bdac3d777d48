// The rotation of the scoreboard's information panels and the frame step's texts.
#include "cricket_fixture.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"

namespace match_test {
namespace {

const char* const kPanels[] = {"PerBallStrip", "SpeedInfo", "ExtrasInfo", "TargetInfo"};

class InfoPanels : public CricketScene {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBowling)); }

  // The index of the one panel shown, -1 for none, -2 for several.
  int ShownPanel() {
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
      if (!Shown(kPanels[i])) continue;
      if (shown != -1) return -2;
      shown = i;
    }
    return shown;
  }
};

TEST_F(InfoPanels, EachCallShowsTheNextPanelAndWrapsAfterTheLast) {
  gm->OtherInfoToShow = 1;
  for (int expected : {1, 2, 3, 0, 1}) {
    gm->OtherInfoShow();
    EXPECT_EQ(ShownPanel(), expected);
  }
  EXPECT_EQ(gm->OtherInfoToShow, 2);
}

TEST_F(InfoPanels, AnIndexPastTheLastPanelHidesThemAll) {
  for (int index : {4, 9}) {
    gm->OtherInfoToShow = index;
    gm->OtherInfoShow();
    EXPECT_EQ(ShownPanel(), -1) << index;
  }
}

// A tap on the score card shows the next panel.
TEST_F(InfoPanels, TappingTheScoreCardRotatesThem) {
  gm->OtherInfoToShow = 0;
  gm->OtherInfoShow();
  PlayIntro();
  ASSERT_EQ(ShownPanel(), 2) << "the intro's reset shows the third panel";
  const engine::Vec2 at = engine::ScreenCenter(Obj("ScoreCardInfo"));
  rt.input().TouchDown(0, at);
  rt.RunFrames(1);
  rt.input().TouchUp(0, at);
  rt.RunFrames(1);
  EXPECT_EQ(ShownPanel(), 3);
}

TEST_F(CricketScene, OverTextReadsOversDotBallsInAMatch) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBatting));
  gm->overs = 4;
  gm->BallInOver = 3;
  rt.RunFrames(1);
  EXPECT_EQ(gm->overToShow->text, "Overs: 4.3");
  gm->overs = 12;
  gm->BallInOver = -1;  // a wide on the ball that completed an over
  rt.RunFrames(1);
  EXPECT_EQ(gm->overToShow->text, "Overs: 12.-1");
}

TEST_F(CricketScene, PracticeFrameLeavesTheTextsAlone) {
  for (const Role& role : {kPracticeBatting, kPracticeBowling}) {
    SCOPED_TRACE(role.name);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    gm->overToShow->text = "untouched";
    gm->overs = 4;
    gm->BallInOver = 3;
    rt.RunFrames(3);
    EXPECT_EQ(gm->overToShow->text, "untouched");
  }
}

}  // namespace
}  // namespace match_test
