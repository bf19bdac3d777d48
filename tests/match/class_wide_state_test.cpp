// The game's class-wide values: single instances follow their scene, and the one
// reset brings every flag and setting back to a fresh program's.
#include <gtest/gtest.h>

#include <string>

#include "batting/input_helper.h"
#include "match/class_wide_state.h"
#include "match/cricket_fixture.h"

namespace match_test {
namespace {

// Each single instance, as its field holds it and as the scene does, shown or hidden.
struct Instance {
  const char* what;
  // A function, not a stored address, because the field changes with each load and has to be read
  // afresh at each check.
  const void* (*held)();
  const void* (*inScene)(engine::Scene&);
};

template <class T>
const void* FirstInScene(engine::Scene& s) {
  // Visits the objects whether active or not and gives null if none has the component.
  for (const auto& o : s.objects()) {
    if (T* c = o->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
Instance Of(const char* what) {
  // A lambda without captures converts to a plain function pointer, and the cast to `const void*`
  // drops the type, so different classes fit in one table.
  return {what, [] { return static_cast<const void*>(T::instance); }, FirstInScene<T>};
}

// A class with an `instance` field is covered by the next test only if it has an entry here.
const Instance kInstances[] = {
    Of<GameManager>("GameManager"),
    Of<BallControllerScript>("BallControllerScript"),
    Of<BatControllerScript>("BatControllerScript"),
    Of<BatSwipePanelScript>("BatSwipePanelScript"),
    Of<CameraControllerScript>("CameraControllerScript"),
    Of<AudioManagerScript>("AudioManagerScript"),
    Of<StumpsControllerScript>("StumpsControllerScript"),
    Of<translateobject>("translateobject"),
};

TEST_F(CricketScene, SingleInstancesAreTheLoadedScenesAndGoWithIt) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBatting));
  // Calls rt.scene() anew each time, so after a reload the comparison is with the scene then
  // loaded.
  auto expectCurrent = [&](const char* when) {
    for (const Instance& i : kInstances) {
      SCOPED_TRACE(std::string(i.what) + " " + when);
      // Needed beside the comparison below, which two null pointers would also pass.
      EXPECT_NE(i.held(), nullptr);
      EXPECT_EQ(i.held(), i.inScene(rt.scene()));
    }
  };
  expectCurrent("after the load");
  // The second innings of a complete match is such a reload.
  rt.scenes().ReloadActive();
  // The reload gets a frame to take effect before the check, while LoadNow further down is checked
  // at once.
  rt.RunFrames(1);
  expectCurrent("after a reload");
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  for (const Instance& i : kInstances) {
    SCOPED_TRACE(i.what);
    // Null is required here: an old address would point at a component that went away with its
    // scene.
    EXPECT_EQ(i.held(), nullptr) << "left pointing into the unloaded match";
  }
}

// Every class-wide value away from its start, as a played match may leave them.
void Dirty() {
  // Each value changed in this function has its check in ExpectFresh. A new class-wide value
  // belongs in both, or a reset that forgets it goes unnoticed.
  MainMenu::practiceMode = MainMenu::battingValueToCheck = MainMenu::CompleteMatch = true;
  // The numbers matter only in being other than 0, the value they must return to.
  MainMenu::modeValueToCheck = 5;
  MainMenu::oversValueToCheck = 4;
  MainMenu::difficultyValueToCheck = 2;
  MainMenu::TargetScore = 40;
  MainMenu::isTargetSet = MainMenu::GameOverResultShow = true;
  GameManager::ThrowButtonPressed = GameManager::oneTimeWicketTaken = true;
  GameManager::isBatPannelSwiped = GameManager::WideBall = GameManager::NoBall = true;
  GameManager::FreeHit = GameManager::Loft = GameManager::GameOverCheck = true;
  GameManager::TeamFirstCountryGameOverScore = 39;
  GameManager::TeamFirstOversPlayedGameOver = 4;
  GameManager::TeamFirstWicketGameOverTaken = 1;
  BallControllerScript::stumpHitCheck = BallControllerScript::batHitColliderCheck = true;
  BallControllerScript::fielderBallThrowTowardKeeper = true;
  BallControllerScript::boundryHitCheck = 2;
  BallControllerScript::oneTimeCatchByKeeper = true;
  CameraControllerScript::isBallHit = true;
  // Even a default touch fills the optional, which is enough to differ from its empty start.
  InputHelper::lastFakeTouch = engine::Touch{};
}

// Uses EXPECT throughout, so one run reports all the values left over and not just the first.
void ExpectFresh() {
  EXPECT_FALSE(MainMenu::practiceMode);
  EXPECT_FALSE(MainMenu::battingValueToCheck);
  EXPECT_FALSE(MainMenu::CompleteMatch);
  EXPECT_EQ(MainMenu::modeValueToCheck, 0);
  EXPECT_EQ(MainMenu::oversValueToCheck, 0);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 0);
  EXPECT_EQ(MainMenu::TargetScore, 0);
  EXPECT_FALSE(MainMenu::isTargetSet);
  EXPECT_FALSE(MainMenu::GameOverResultShow);
  EXPECT_FALSE(GameManager::ThrowButtonPressed);
  EXPECT_FALSE(GameManager::oneTimeWicketTaken);
  EXPECT_FALSE(GameManager::isBatPannelSwiped);
  EXPECT_FALSE(GameManager::WideBall);
  EXPECT_FALSE(GameManager::NoBall);
  EXPECT_FALSE(GameManager::FreeHit);
  EXPECT_FALSE(GameManager::Loft);
  EXPECT_FALSE(GameManager::GameOverCheck);
  EXPECT_EQ(GameManager::TeamFirstCountryGameOverScore, 0);
  EXPECT_EQ(GameManager::TeamFirstOversPlayedGameOver, 0);
  EXPECT_EQ(GameManager::TeamFirstWicketGameOverTaken, 0);
  EXPECT_FALSE(BallControllerScript::stumpHitCheck);
  EXPECT_FALSE(BallControllerScript::batHitColliderCheck);
  EXPECT_FALSE(BallControllerScript::fielderBallThrowTowardKeeper);
  EXPECT_EQ(BallControllerScript::boundryHitCheck, 0);
  EXPECT_FALSE(BallControllerScript::oneTimeCatchByKeeper);
  EXPECT_FALSE(CameraControllerScript::isBallHit);
  EXPECT_FALSE(InputHelper::lastFakeTouch.has_value());
}

TEST(ClassWideState, TheResetLeavesWhatAFreshProgramHolds) {
  // Without this step the check could pass with a reset that does nothing, since an untouched
  // program already holds the starting values.
  Dirty();
  ResetClassWideState();
  ExpectFresh();
}

TEST_F(CricketScene, TheMenusStartResetsWhatTheLastMatchLeft) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBowling));
  // Done after the match has loaded, so that only the move to the menu can clear the values.
  Dirty();
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  // Gives the menu a frame in which to start. The test never calls ResetClassWideState itself, so
  // the fresh values have to come from loading and starting the menu.
  rt.RunFrames(1);
  ExpectFresh();
}

}  // namespace
}  // namespace match_test
