// One delivery of a fixed-seed match, played in a runtime of its own from the
// release to the reset that ends it, with the ball's path and the scoreboard
// written down frame by frame. An interruption (a stalled frame, a pause) can
// be put in at any frame, so a run with it and one without can be compared.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/cricket_fixture.h"

namespace reliability {

struct Scoreboard {
  int runs = 0, wickets = 0, fours = 0, sixes = 0;
  int running = 0, wides = 0, noBalls = 0;
  int overs = 0, ballInOver = 0;
  char16_t perBall = u'.';
  bool gameOver = false;
  bool operator==(const Scoreboard&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Scoreboard& s) {
  return os << s.runs << "/" << s.wickets << " (4s " << s.fours << ", 6s " << s.sixes << ", run "
            << s.running << ", wd " << s.wides << ", nb " << s.noBalls << ") over " << s.overs
            << "." << s.ballInOver << " ball '" << static_cast<char>(s.perBall) << "'"
            << (s.gameOver ? " game over" : "");
}

inline Scoreboard ReadScoreboard(const GameManager& gm) {
  return {gm.runs,
          gm.Wickets,
          gm.fours,
          gm.sixes,
          gm.RunningScore,
          gm.WideBallScore,
          gm.NoBallScore,
          gm.overs,
          gm.BallInOver,
          gm.PerBollScoreShow,
          GameManager::GameOverCheck};
}

// Where the ball was when the game clock read `time`.
struct BallSample {
  double time;
  engine::Vec3 ball;
  bool operator==(const BallSample&) const = default;
};

struct DeliveryRecord {
  std::vector<BallSample> path;
  Scoreboard end;
  bool ended = false;  // the reset came (or the innings closed) within the limit
  double seconds = 0;  // game time from the release to its end
};

// What to do on frame `frame` after the release instead of one 1/60 s frame.
using Interruption = std::function<void(engine::Runtime&, GameManager&)>;

// Seconds a ball may last from the release to its reset: its fallback reset
// comes after nextBallduration and a little more.
inline double BallLimit(const GameManager& gm) {
  return gm.nextBallduration + 6.0;
}

inline DeliveryRecord PlayDelivery(const match_test::Role& role, int frame = -1,
                                   const Interruption& interruption = {}, uint64_t seed = 7) {
  engine::RuntimeConfig config;
  config.seed = seed;
  engine::Runtime rt(config);
  RegisterGameComponents(rt.registry());
  RegisterGameScenes(rt.scenes());
  match_test::ResetClassWideState();
  MainMenu::practiceMode = role.practice;
  MainMenu::battingValueToCheck = role.bats;
  MainMenu::modeValueToCheck = role.practice ? 0 : 1;
  MainMenu::oversValueToCheck = 2;
  DeliveryRecord rec;
  engine::LoadResult loaded = rt.scenes().LoadNow("Cricket");
  EXPECT_TRUE(loaded) << loaded.error;
  GameManager* gm = GameManager::instance;
  if (!loaded || !gm) return rec;
  rt.RunFrames(1);
  if (!role.practice) rt.RunSeconds(match_test::kIntroLength + 1.2f);

  const char* control = role.bats ? "playbutton" : "BowlButton";
  engine::GameObject* button = rt.scene().Find(control);
  EXPECT_NE(button, nullptr) << control;
  if (!button) return rec;
  if (!role.bats && gm->ballSpeedSlider) gm->ballSpeedSlider->SetFillAmount(0.55f);
  button->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(GameManager::ThrowButtonPressed) << "the release did not start a delivery";

  const double start = rt.time().time;
  const double limit = BallLimit(*gm);
  for (int f = 0; rt.time().time - start < limit; ++f) {
    if (f == frame && interruption) {
      interruption(rt, *gm);
    } else {
      rt.Step(engine::kFixedFrame);
    }
    if (!GameManager::instance) break;
    rec.path.push_back({rt.time().time, BallControllerScript::instance->transform().position()});
    if (!GameManager::ThrowButtonPressed || GameManager::GameOverCheck) {
      rec.ended = true;
      break;
    }
  }
  rec.seconds = rt.time().time - start;
  if (GameManager::instance) rec.end = ReadScoreboard(*GameManager::instance);
  return rec;
}

}  // namespace reliability
