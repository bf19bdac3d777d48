// What the menu keeps across runs: the last choices offered again after the
// start's reset, saved once they settle, and the Records screen's pages.
#include "menu/menu_keeping.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "menu/records_screen.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

// The menu with a keeper plugged in that hands out `offered` and writes
// down each save.
class KeepingTest : public MenuTest {
 public:
  // The callbacks go in before the base SetUp, so a load made there already finds them. The
  // lambdas capture this and read offered and records when called, so a test may change those
  // fields later and the next load sees the new values.
  void SetUp() override {
    menu::Keeping& k = menu::keeping();
    k.loadChoices = [this] { return offered; };
    k.saveChoices = [this](const menu::MenuChoices& c) { saves.push_back(c); };
    k.loadRecords = [this] { return records; };
    MenuTest::SetUp();
    rt.Step(engine::kFixedFrame);
  }
  // The keeping object is shared and outlives the fixture, while its lambdas point at the fixture.
  // Clearing it stops a later test from calling into a destroyed one.
  void TearDown() override { menu::keeping() = {}; }

  engine::Vec2 PositionOf(const char* name) {
    return Obj(name).GetComponent<engine::RectTransform>()->anchoredPosition;
  }

  // Handed out as it stands at the moment of a load, so a test sets it before LoadMenu.
  menu::MenuChoices offered;
  // One entry for each save, oldest first: the size counts the saves and back() is the latest.
  std::vector<menu::MenuChoices> saves;
  menu::RecordsPage records;
};

TEST_F(KeepingTest, TheLastChoicesAreOfferedAfterTheStartsReset) {
  // Taken before the reload, because the offered side changes where the two buttons stand.
  const engine::Vec2 bat = PositionOf("BatButton"), bowl = PositionOf("BowlButton");
  // In order: volume -30, mode 2, overs index 3, level 2 and bat false. Mode 2 walks 2, 5, 10, 20,
  // 30, 50, so index 3 means 20 overs.
  offered = {-30.0f, 2, 3, 2, false};
  LoadMenu();
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(MainMenu::modeValueToCheck, 2);
  EXPECT_EQ(MainMenu::oversValueToCheck, 20);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 2);
  EXPECT_FALSE(MainMenu::isTargetSet) << "the rest of the reset stands";
  EXPECT_TRUE(Shown("OneInningsButtonSelected"));
  EXPECT_FALSE(Shown("PracticeButtonSelected"));
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_TRUE(Shown("OversRow"));
  EXPECT_EQ(TextOf("OversText"), "20");
  EXPECT_TRUE(Shown("HardIndicator"));
  EXPECT_FLOAT_EQ(Obj("VolumeSlider").GetComponent<engine::Slider>()->value(), -30);
  float volume = 0;
  EXPECT_TRUE(rt.services().audio.mixer().GetFloat("Volume", volume));
  EXPECT_FLOAT_EQ(volume, -30);
  // With bat false the two buttons have traded places: each stands where the other stood before
  // the reload.
  EXPECT_EQ(PositionOf("BowlButton"), bat) << "bowling is offered first";
  EXPECT_EQ(PositionOf("BatButton"), bowl);
  EXPECT_TRUE(saves.empty()) << "nothing changed, nothing to save";
}

TEST_F(KeepingTest, ChoicesAreSavedOnceTheySettle) {
  Tap("QuickInningsButton");
  // Two steps from the first entry give index 2, and one step from level 0 gives level 1.
  TapTimes("NextOverButton", 2);
  TapTimes("NextDifficultyButton", 1);
  EXPECT_TRUE(saves.empty()) << "still choosing";
  // Waits up to two seconds for the first save. All the taps above must end up in that one save.
  RunUntil([&] { return !saves.empty(); }, 2);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].mode, 1);
  EXPECT_EQ(saves[0].oversIndex, 2);
  EXPECT_EQ(saves[0].level, 1);
  rt.RunSeconds(2);
  EXPECT_EQ(saves.size(), 1u) << "an unchanged choice is not saved again";
}

TEST_F(KeepingTest, TheSideIsSavedWhenChosenAfterAWonToss) {
  for (const char* button : {"BowlButton", "BatButton"}) {
    SCOPED_TRACE(button);
    // Drops what the pass before saved, so that back() below speaks of this button only.
    saves.clear();
    LoadMenu();
    ToSidePanel("OneInningsButton");
    rt.random().Seed(SeedForToss(false));
    Tap("TossButton");
    RunUntil([&] { return Shown("WinToss"); }, 5);
    Tap(button);
    // The mode may settle and be saved while the toss is still on, with no side in it. Waiting for
    // any save could therefore stop too early.
    RunUntil([&] { return !saves.empty() && saves.back().bat.has_value(); }, 3);
    ASSERT_FALSE(saves.empty());
    // An empty optional equals neither true nor false, so this also fails when no side was saved.
    EXPECT_EQ(saves.back().bat, std::string(button) == "BatButton");
    EXPECT_EQ(saves.back().mode, 2);
  }
}

TEST_F(KeepingTest, RecordsShowsTheBookAndEachMatchBallByBall) {
  records.summary = {"6 matches, 3 fours, 1 six"};
  // Six matches fill one page of four and part of a second, and 30 lines are more than one
  // scorecard page holds.
  for (int i = 0; i < 6; ++i) {
    menu::RecordsPage::Match m;
    m.title = "match " + std::to_string(i);
    for (int line = 0; line < 30; ++line) m.scorecard.push_back("line " + std::to_string(line));
    records.recent.push_back(m);
  }
  Tap("RecordsButton");
  EXPECT_FALSE(Shown("MainPanel"));
  EXPECT_TRUE(Shown("RecordsPanel"));
  EXPECT_FALSE(Shown("RecordsScorecard"));
  EXPECT_EQ(TextOf("RecordsSummaryText"), "6 matches, 3 fours, 1 six");
  EXPECT_EQ(TextOf("RecordsPageText"), "1-4 of 6");
  EXPECT_EQ(TextOf("RecordsMatch3Label"), "match 3");

  Tap("RecordsOlder");
  EXPECT_EQ(TextOf("RecordsPageText"), "5-6 of 6");
  // The second page begins at match 4, so slot 1 holds match 5 and slot 2 has nothing to show.
  EXPECT_EQ(TextOf("RecordsMatch1Label"), "match 5");
  EXPECT_FALSE(Shown("RecordsMatch2"));
  Tap("RecordsOlder");
  EXPECT_EQ(TextOf("RecordsPageText"), "5-6 of 6") << "no page past the oldest";

  Tap("RecordsMatch1");
  ASSERT_TRUE(Shown("RecordsScorecard"));
  const std::string first = TextOf("RecordsScorecardText");
  EXPECT_EQ(first.rfind("match 5\nline 0\n", 0), 0u) << first;
  Tap("RecordsScorecardDown");
  EXPECT_EQ(TextOf("RecordsScorecardText").rfind("match 5\nline 24\n", 0), 0u);
  Tap("RecordsScorecardDown");
  EXPECT_EQ(TextOf("RecordsScorecardText").rfind("match 5\nline 24\n", 0), 0u) << "the last page";
  Tap("RecordsScorecardUp");
  EXPECT_EQ(TextOf("RecordsScorecardText"), first);
  Tap("RecordsScorecardClose");
  EXPECT_FALSE(Shown("RecordsScorecard"));
  Tap("RecordsNewer");
  EXPECT_EQ(TextOf("RecordsPageText"), "1-4 of 6");
  Tap("RecordsBack");
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_FALSE(Shown("RecordsPanel"));
}

TEST_F(KeepingTest, AnEmptyBookSaysSo) {
  // The records were left as constructed, with no summary and no matches.
  Tap("RecordsButton");
  EXPECT_EQ(TextOf("RecordsSummaryText"), "No finished matches yet.");
  EXPECT_EQ(TextOf("RecordsPageText"), "");
  EXPECT_FALSE(Shown("RecordsMatch0"));
}

}  // namespace
}  // namespace menu_test
