// Whole matches from the menu to the result, one over an innings, in every
// mode, both roles where the mode has both, at every level.
#include <map>
#include <sstream>
#include <string>

#include "app/sim/match_driver.h"
#include "app/sim/report.h"
#include "app/sim/scene_tuning.h"
#include "engine/physics_components.h"
#include "match_checks.h"
#include "sim_fixture.h"

namespace {

struct Situation {
  int mode;
  bool bat;
  int difficulty;
};

std::string Name(const testing::TestParamInfo<Situation>& info) {
  const Situation& s = info.param;
  return "Mode" + std::to_string(s.mode) + (s.bat ? "Batting" : "Bowling") +
         sim::DifficultyName(s.difficulty);
}

sim::SimOptions OptionsFor(const Situation& s) {
  sim::SimOptions o;
  o.mode = s.mode;
  o.oversIndex = 0;
  o.difficulty = s.difficulty;
  o.wantBat = s.bat;
  return o;
}

// A seed whose toss gives the wanted side; the chase and the defence have no toss.
uint64_t SeedFor(const Situation& s) {
  uint64_t from =
      11 + 100 * static_cast<uint64_t>(s.difficulty) + 10 * static_cast<uint64_t>(s.mode);
  return s.mode == 3 || s.mode == 4 ? from : sim_test::SeedGiving(s.mode, s.bat, from);
}

// The first line where two reports part, or "" when they agree.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(ia, la)),
         moreB = static_cast<bool>(std::getline(ib, lb));
    if (!moreA && !moreB) return "";
    if (la != lb || moreA != moreB) return "line " + std::to_string(line) + ":\n" + la + "\n" + lb;
  }
}

void PrintTo(const Situation& s, std::ostream* os) {
  *os << "mode " << s.mode << (s.bat ? " batting " : " bowling ")
      << sim::DifficultyName(s.difficulty);
}

class WholeMatch : public testing::TestWithParam<Situation> {};

TEST_P(WholeMatch, PlaysFromTheMenuToTheResult) {
  const Situation& s = GetParam();
  sim::MatchRecord m = sim::PlayMatch(OptionsFor(s), SeedFor(s));
  EXPECT_EQ(m.playerBatsFirst, s.bat);
  sim_test::CheckMatch(m);
}

std::vector<Situation> Situations() {
  std::vector<Situation> all;
  for (int level = 0; level < 3; ++level) {
    for (int mode : {1, 2, 5}) {
      all.push_back({mode, true, level});
      all.push_back({mode, false, level});
    }
    all.push_back({3, true, level});
    all.push_back({4, false, level});
  }
  // Practice has no levels of its own that change a ball's scoring.
  all.push_back({0, true, 1});
  all.push_back({0, false, 1});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeMatch, testing::ValuesIn(Situations()), Name);

TEST(WholeMatchReplay, TheSameSeedGivesTheSameReport) {
  for (Situation s : {Situation{5, true, 2}, Situation{4, false, 0}}) {
    sim::SimOptions o = OptionsFor(s);
    uint64_t seed = SeedFor(s);
    std::string first = sim::ReportJson(o, {sim::PlayMatch(o, seed)});
    std::string again = sim::ReportJson(o, {sim::PlayMatch(o, seed)});
    EXPECT_EQ(FirstDifference(first, again), "") << "mode " << s.mode;
  }
}

// Skipping idle physics steps must not change a ball, whatever the scene's values: a
// rounding apart anywhere shows in some shot's distance once the ball flies differently.
std::string ReportWithShortcuts(const sim::SimOptions& o, uint64_t seed, bool on, int& skipped) {
  sim::FrameProbe probe;
  probe.before = [on](engine::Runtime& rt) { rt.physics().world().SetIdleShortcuts(on); };
  sim::MatchRecord m = sim::PlayMatch(
      o, seed,
      [&](engine::Runtime& rt) {
        skipped = rt.physics().world().SkippedSteps();
        return false;
      },
      probe);
  return sim::ReportJson(o, {m});
}

TEST(WholeMatchReplay, IdlePhysicsShortcutsChangeNothing) {
  // The ball's air drag moves every flight a little, and with it every later rounding.
  for (std::string change : {"", "Ball/RigidBody.drag=0.134", "Ball/RigidBody.drag=0.117"}) {
    for (Situation s : {Situation{5, true, 1}, Situation{5, false, 2}, Situation{0, true, 1},
                        Situation{3, true, 0}, Situation{4, false, 2}}) {
      sim::SimOptions o = OptionsFor(s);
      std::map<std::string, std::string> texts;
      if (!change.empty()) {
        sim::SceneSetting setting;
        ASSERT_EQ(sim::ParseSetting(change, setting), "");
        sim::TunedScenes tuned = sim::TuneScenes({setting}, o.assetsDir);
        ASSERT_EQ(tuned.error, "");
        texts = std::move(tuned.texts);
      }
      sim::SceneFileCopies files(texts);
      ASSERT_EQ(files.error(), "");
      o.sceneFiles = files.files();
      uint64_t seed = SeedFor(s);
      int skipped = 0, skippedOff = 0;
      std::string quick = ReportWithShortcuts(o, seed, true, skipped);
      std::string full = ReportWithShortcuts(o, seed, false, skippedOff);
      EXPECT_EQ(FirstDifference(quick, full), "") << testing::PrintToString(s) << " " << change;
      EXPECT_GT(skipped, 0) << testing::PrintToString(s) << ": the waits should skip their steps";
      EXPECT_EQ(skippedOff, 0) << testing::PrintToString(s);
    }
  }
}

}  // namespace
