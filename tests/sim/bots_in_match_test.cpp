// The bots at the real controls of the match scene: a sharp batsman's drag
// aims the bat at one of its shots, a sharp bowler's drag puts the marker on
// a good length and his release waits for the meter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/bots/shot_table.h"
#include "app/sim/match_driver.h"
#include "ball/ball_controller.h"
#include "batting/bat_controller.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"
#include "match/game_manager.h"
#include "sim_fixture.h"

namespace {

sim::SimOptions Sharp(int mode) {
  sim::SimOptions o;
  o.mode = mode;
  o.botSkill = 1;
  return o;
}

// A whole turn, folded into [0, 360).
float Folded(float degrees) {
  float f = std::fmod(degrees, 360.0f);
  return f < 0 ? f + 360 : f;
}

TEST(BotsInMatch, TheBatsmansDragAimsTheBatAtItsShot) {
  std::set<int> aimed;
  int balls = 0;
  bool wasThrown = false, swiped = false;
  sim::PlayMatch(Sharp(3), 21, [&](engine::Runtime& rt) {
    if (rt.scene().name() != "Cricket") return false;
    bool thrown = GameManager::ThrowButtonPressed;
    swiped = swiped || (thrown && GameManager::isBatPannelSwiped);
    BatControllerScript* bat = BatControllerScript::instance;
    // At the end of each ball the bot dragged on, the angle its drag left on the bat.
    if (wasThrown && !thrown && swiped && bat) {
      aimed.insert(static_cast<int>(std::lround(Folded(bat->BattingTimeSwappedPanelValue))));
      ++balls;
      swiped = false;
    }
    wasThrown = thrown;
    return balls >= 3;
  });
  ASSERT_GT(balls, 0);
  // The drag's direction is the ball's: the bat's yaw is the shot's angle reversed.
  std::set<int> shots;
  for (const bots::ShotDirection& s : bots::kShots)
    shots.insert(static_cast<int>(std::lround(Folded(-s.angle))));
  for (int a : aimed) EXPECT_TRUE(shots.count(a)) << "bat aimed at " << a << " degrees";
}

TEST(BotsInMatch, TheBowlersDragSetsAGoodLengthAndTheReleaseWaitsForTheMeter) {
  int releases = 0;
  // Armed by the first ball-to-ball reset: the flag may be up from an earlier match.
  bool wasThrown = true;
  sim::PlayMatch(Sharp(4), 21, [&](engine::Runtime& rt) {
    if (rt.scene().name() != "Cricket") return false;
    bool thrown = GameManager::ThrowButtonPressed;
    GameManager* gm = GameManager::instance;
    if (thrown && !wasThrown && gm && gm->marker) {
      ++releases;
      engine::Vec3 m = gm->marker->transform().position();
      EXPECT_NEAR(m.x, -0.15f, 0.3f) << "line";
      EXPECT_NEAR(m.z, 15.5f, 1.5f) << "length";
      EXPECT_GT(gm->ballSpeedSliderValue, 0.2f) << "released before the meter filled";
    }
    wasThrown = thrown;
    return releases >= 3;
  });
  EXPECT_GE(releases, 1);
}

// A release tap can meet the bowling panel hidden for a frame (a reset between the press and
// the lift) and be lost; the bowler must go again rather than wait for a ball never thrown.
TEST(BotsInMatch, TheBowlerGoesAgainWhenHisReleaseTapIsLost) {
  enum class Stage { Waiting, Hidden, Restored } stage = Stage::Waiting;
  double restoredAt = 0;
  bool releasedAfter = false;
  sim::PlayMatch(Sharp(4), 21, [&](engine::Runtime& rt) {
    if (rt.scene().name() != "Cricket") return false;
    engine::GameObject* panel = rt.scene().Find("BAllingPanel");
    engine::GameObject* button = rt.scene().Find("BowlButton");
    if (!panel || !button) return false;
    const double now = rt.time().unscaledTime;
    switch (stage) {
      case Stage::Waiting: {
        // A press on the bowl button: hide the panel for the frame its lift lands on.
        if (GameManager::ThrowButtonPressed || !button->activeInHierarchy()) return false;
        const engine::Input& in = rt.input();
        bool pressed = false;
        const engine::Vec2 centre = engine::ScreenCenter(*button);
        for (int i = 0; i < in.touchCount(); ++i) {
          const engine::Touch& t = in.GetTouch(i);
          pressed |= t.phase == engine::TouchPhase::Began && (t.position - centre).Length() < 1;
        }
        if (!pressed) return false;
        panel->SetActive(false);
        stage = Stage::Hidden;
        return false;
      }
      case Stage::Hidden:
        panel->SetActive(true);
        stage = Stage::Restored;
        restoredAt = now;
        return false;
      case Stage::Restored:
        releasedAfter = GameManager::ThrowButtonPressed;
        return releasedAfter || now > restoredAt + 20;
    }
    return false;
  });
  ASSERT_EQ(stage, Stage::Restored) << "no release tap was seen";
  EXPECT_TRUE(releasedAfter);
}

}  // namespace
