// The real "Cricket" scene set up for one match: mode, overs, difficulty and
// side, as the menu would leave them. Innings are ended by driving the
// counters the frame supervisor reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cricket_fixture.h"
#include "engine/services.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"
#include "match/innings_rules.h"
#include "toss_seed.h"

namespace match_test {

struct MatchSetup {
  int mode;
  int overs;
  int difficulty;
  bool bats;
};

class InningsScene : public CricketScene {
 protected:
  // The first team's figures outlive scenes: marked so a stale value shows.
  static void MarkFirstTeamFigures() {
    GameManager::TeamFirstCountryGameOverScore = -100;
    GameManager::TeamFirstOversPlayedGameOver = -100;
    GameManager::TeamFirstWicketGameOverTaken = -100;
  }

  // Loads the scene and runs its first frame (the start step).
  void StartMatch(const MatchSetup& s) {
    ResetClassWideState();
    MarkFirstTeamFigures();
    MainMenu::modeValueToCheck = s.mode;
    MainMenu::practiceMode = s.mode == 0;
    MainMenu::CompleteMatch = s.mode == 5;
    MainMenu::oversValueToCheck = s.overs;
    MainMenu::difficultyValueToCheck = s.difficulty;
    MainMenu::battingValueToCheck = s.bats;
    engine::LoadResult r = rt.scenes().LoadNow("Cricket");
    ASSERT_TRUE(r) << r.error;
    TakeGameManager();
    rt.RunFrames(1);
  }

  // Until the stadium intro has prepared the first ball.
  void StartAndPlayIntro(const MatchSetup& s) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(s));
    PlayIntro();
  }

  void TakeGameManager() {
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
  }

  std::string TextOf(const char* name) {
    auto* t = Obj(name).GetComponent<engine::Text>();
    if (!t) ADD_FAILURE() << name << " has no text";
    return t ? t->text : std::string();
  }
  // The number after a label such as "Score:".
  int NumberAfter(const char* name, const std::string& label) {
    const std::string t = TextOf(name);
    if (t.rfind(label, 0) != 0) {
      ADD_FAILURE() << name << " reads \"" << t << "\", not \"" << label << "...\"";
      return -1;
    }
    return std::stoi(t.substr(label.size()));
  }

  int Count(const std::string& name, const std::string& category) {
    int n = 0;
    for (const engine::AnalyticsEvent& e : rt.services().analytics.events())
      n += e.name == name && e.category == category;
    return n;
  }

  // Runs frames until `done` holds or `limit` seconds have passed; the seconds it took.
  double RunUntil(const std::function<bool()>& done, float limit) {
    const double start = rt.time().time;
    const double end = start + limit;
    while (!done() && rt.time().time < end) rt.Step(engine::kFixedFrame);
    EXPECT_TRUE(done()) << "not reached within " << limit << " s";
    return rt.time().time - start;
  }

  // A finger down and up again on the control's centre, a frame each.
  void Tap(const char* name) {
    ASSERT_TRUE(Obj(name).activeInHierarchy()) << name << " is not on screen";
    engine::Vec2 at = engine::ScreenCenter(Obj(name));
    rt.input().TouchDown(0, at);
    rt.Step(engine::kFixedFrame);
    rt.input().TouchUp(0, at);
    rt.Step(engine::kFixedFrame);
  }

  // Runs of the innings as the scoreboard adds them up every frame.
  void SetRuns(int runs) {
    gm->sixes = gm->fours = gm->WideBallScore = gm->NoBallScore = 0;
    gm->RunningScore = runs;
  }

  bool ResultShown() { return Obj("GameOverCanvas").activeSelf(); }
  bool BreakShown() { return Obj("NextInning").activeSelf(); }
};

using test_support::SeedForToss;

}  // namespace match_test
