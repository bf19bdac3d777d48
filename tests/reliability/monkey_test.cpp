// The monkey plays every mode, batting and bowling, and the menu, for minutes
// of game time each; after every frame the scoreboard must hold together and
// every delivery must end. Seeded: a failure names the seed and frame that
// replay it. OWC_MONKEY_MINUTES (per setup) and OWC_MONKEY_SEED set a long run.
#include <cstdlib>
#include <string>

#include "match/cricket_fixture.h"
#include "monkey.h"
#include "score_watch.h"

namespace reliability {
namespace {

struct Situation {
  const char* name;
  int mode;  // -1: start in the menu
  bool bats;
};

std::ostream& operator<<(std::ostream& os, const Situation& s) {
  return os << s.name;
}

const Situation kSetups[] = {
    {"Menu", -1, true},
    {"PracticeBat", 0, true},
    {"PracticeBowl", 0, false},
    {"QuickInningsBat", 1, true},
    {"QuickInningsBowl", 1, false},
    {"OneInningsBat", 2, true},
    {"OneInningsBowl", 2, false},
    {"Chase", 3, true},
    {"Defend", 4, false},
    {"FullMatchBat", 5, true},
    {"FullMatchBowl", 5, false},
};

double EnvNumber(const char* name, double otherwise) {
  const char* v = std::getenv(name);
  return v ? std::atof(v) : otherwise;
}

// Seconds of play in the menu before the monkey is put back into its match.
constexpr double kMenuSeconds = 10;

class MonkeyTest : public ::testing::TestWithParam<Situation> {
 protected:
  void TearDown() override { match_test::ResetClassWideState(); }

  // As the menu leaves the settings, with short innings so that they end.
  static void Settle(const Situation& s, uint64_t seed) {
    match_test::ResetClassWideState();
    MainMenu::practiceMode = s.mode == 0;
    MainMenu::CompleteMatch = s.mode == 5;
    MainMenu::modeValueToCheck = s.mode;
    MainMenu::oversValueToCheck = s.mode == 0 ? 0 : 1 + static_cast<int>(seed % 2);
    MainMenu::difficultyValueToCheck = static_cast<int>(seed % 3);
    MainMenu::battingValueToCheck = s.bats;
  }
};

TEST_P(MonkeyTest, ScoreboardHoldsAndEveryBallEnds) {
  const Situation& situation = GetParam();
  const uint64_t seed = static_cast<uint64_t>(EnvNumber("OWC_MONKEY_SEED", 1)) * 131 +
                        static_cast<uint64_t>(situation.mode + 1);
  const int frames =
      static_cast<int>(EnvNumber("OWC_MONKEY_MINUTES", 3) * 60 / engine::kFixedFrame);
  SCOPED_TRACE(::testing::Message() << "monkey seed " << seed << " in " << situation.name);

  engine::RuntimeConfig config;
  config.seed = seed;
  engine::Runtime rt(config);
  RegisterGameComponents(rt.registry());
  RegisterGameScenes(rt.scenes());
  match_test::ResetClassWideState();
  const bool inMatch = situation.mode >= 0;
  if (inMatch) Settle(situation, seed);
  engine::LoadResult loaded = rt.scenes().LoadNow(inMatch ? "Cricket" : "MainMenu");
  ASSERT_TRUE(loaded) << loaded.error;

  Monkey monkey(rt, seed);
  ScoreWatch watch(rt);
  int inMenu = 0, restarts = 0;
  for (int f = 0; f < frames; ++f) {
    monkey.BeforeFrame();
    rt.Step(engine::kFixedFrame);
    ASSERT_TRUE(watch.AfterFrame()) << "after " << monkey.acts() << " acts";
    // A monkey that found its way out to the menu looks around there for a
    // while, then is put back into its own situation, as a player choosing
    // the same again would be.
    inMenu = rt.scene().name() == "MainMenu" ? inMenu + 1 : 0;
    if (inMatch && inMenu * engine::kFixedFrame > kMenuSeconds) {
      Settle(situation, seed + restarts);
      rt.scenes().LoadScene("Cricket");
      inMenu = 0;
      ++restarts;
    }
  }
  RecordProperty("acts", monkey.acts());
  RecordProperty("matchScenes", watch.matches());
  RecordProperty("deliveries", watch.deliveries());
  std::printf("  %s: %d acts, %d match scenes, %d deliveries, %d scene loads, %d restarts\n",
              situation.name, monkey.acts(), watch.matches(), watch.deliveries(),
              rt.scenes().loadCount(), restarts);
}

INSTANTIATE_TEST_SUITE_P(Setups, MonkeyTest, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<Situation>& i) { return i.param.name; });

}  // namespace
}  // namespace reliability
