// The shipped Cricket scene, end to end: a real delivery met by the player's
// aimed swing or by the computer batsman, and the deliveries that pass the bat.
#include <algorithm>
#include <vector>

#include "bat_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_rect.h"
#include "match/class_wide_state.h"
#include "match/cricket_fixture.h"

namespace bat_test {
namespace {

using match_test::Role;

// The blade as the scene places it, up in the backlift, in world terms.
constexpr Vec3 kGuard{-0.05f, 2.1f, 19.6f};
constexpr Vec3 kCrease{-0.3f, 0, 19.4f};

class BatScene : public match_test::CricketScene {
 protected:
  ~BatScene() override { ResetClassWideState(); }

  // Loads the match for `role` and plays the intro, whose end is the first
  // reset. The swing distance is kept at `distance`: an unknown difficulty
  // leaves the per-ball draw's result as given.
  void ReadyForTheFirstBall(const Role& role, float distance) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    bat = BatControllerScript::instance;
    ball = BallControllerScript::instance;
    ASSERT_NE(bat, nullptr);
    ASSERT_NE(ball, nullptr);
    MainMenu::difficultyValueToCheck = kNoDifficulty;
    bat->AIBatToHitBallDistance = distance;
    PlayIntro();
    ASSERT_TRUE(Shown("Cricketgame")) << "the intro is over";
    // The same delivery whoever prepared it: from the right, on a good length.
    ball->SwitchSide(false);
    ball->ballSpeed = 38;
    PitchAt(0, 15);
    probe = &Obj("Bat").AddComponent<TouchProbe>();
    shotsBefore = StrikerAnimator().history().size();
  }

  void PitchAt(float x, float z) {
    engine::Transform& marker = Obj("marker").transform();
    marker.SetPosition({x, marker.position().y, z});
  }

  engine::Animator& StrikerAnimator() {
    return *Obj("StrikerFigure").GetComponent<engine::Animator>();
  }
  engine::RigidBody& BallBody() { return *ball->GetComponent<engine::RigidBody>(); }
  Vec3 BallAt() { return Position("Ball"); }
  int BatHitSounds() {
    int n = 0;
    for (const engine::AudioPlay& p : rt.services().audio.plays()) n += p.clip == "bat_hit";
    return n;
  }

  void Tap(const char* control) {
    const Vec2 at = engine::ScreenCenter(Obj(control));
    rt.input().TouchDown(0, at);
    rt.RunFrames(1);
    rt.input().TouchUp(0, at);
    rt.RunFrames(1);
  }
  // The release control of the player's role; the ball leaves 3 s later.
  void Release(const Role& role) { Tap(role.bats ? "playbutton" : "BowlButton"); }

  // A finger on the bat panel, from its middle by `by`.
  void DragOnTheBatPanel(Vec2 by) {
    const Vec2 press = engine::ScreenCenter(Obj("BatSwipePanel"));
    rt.input().TouchDown(0, press);
    rt.RunFrames(1);
    for (int step = 1; step <= 5; ++step) {
      rt.input().TouchMove(0, press + by * (step / 5.0f));
      rt.RunFrames(1);
    }
    rt.input().TouchUp(0, press + by);
    rt.RunFrames(1);
  }

  // Runs until the bat has swung or the ball is well past the striker.
  void PlayTheBall() {
    for (int frame = 0; frame < 300 && !bat->IsBatSwinged(); ++frame) {
      rt.RunFrames(1);
      furthest = std::max(furthest, BallAt().z);
    }
  }

  BatControllerScript* bat = nullptr;
  BallControllerScript* ball = nullptr;
  TouchProbe* probe = nullptr;
  size_t shotsBefore = 0;
  float furthest = 0;
};

TEST_F(BatScene, PlayersArmedDragDrivesTheDeliveryWhereTheDragPointed) {
  ASSERT_NO_FATAL_FAILURE(ReadyForTheFirstBall(match_test::kMatchBatting, 19));
  ASSERT_TRUE(Shown("BatSwipePanel"));
  DragOnTheBatPanel({150, 0});  // to the right, before the ball is bowled
  ASSERT_TRUE(GameManager::isBatPannelSwiped);
  ASSERT_NEAR(bat->BattingTimeSwappedPanelValue, -90, 1e-3f);

  Release(match_test::kMatchBatting);
  // The release took the power meter's value, which holds from now on.
  const float power = Obj("BatPowerFill").GetComponent<engine::Image>()->fillAmount();
  EXPECT_FLOAT_EQ(bat->BatSpeed(), power * 10 + 9);
  EXPECT_FALSE(Shown("playbutton"));
  EXPECT_TRUE(Shown("Message")) << "wait for the bowler";
  rt.RunSeconds(2.5f);
  EXPECT_FALSE(ball->IsBallThrown());
  PlayTheBall();
  EXPECT_FALSE(Shown("Message")) << "gone as the ball left the hand";

  ASSERT_TRUE(bat->IsBatSwinged());
  EXPECT_GE(BallAt().z, 19);
  EXPECT_LE(BallAt().z, 20.5f) << "met inside the contact window";
  EXPECT_TRUE(ball->IsBallHit());
  EXPECT_EQ(BatHitSounds(), 1);
  EXPECT_EQ(StrikerAnimator().history().back().name, "Right");
  const Vec3 launch = BallBody().velocity();
  EXPECT_GT(Horizontal(launch).x, 0.99f) << "away to the right, along +x";
  // Half the delivery's speed plus the bat's, on the 1 kg ball.
  EXPECT_NEAR(launch.Length(), ball->ballSpeed * 0.5f + bat->BatSpeed(), 1e-3f);
  EXPECT_FLOAT_EQ(Obj("BatPowerFill").GetComponent<engine::Image>()->fillAmount(), power);
  EXPECT_TRUE(CameraControllerScript::isBallHit) << "the camera follows the stroke";

  // The blade met the ball, and did not disturb the stroke: the ball keeps its line,
  // slowed only by the air over the frame.
  rt.RunFrames(1);
  EXPECT_EQ(probe->touches, 1);
  const Vec3 after = BallBody().velocity();
  EXPECT_NEAR(Horizontal(after).x, Horizontal(launch).x, 1e-3f);
  EXPECT_NEAR(Horizontal(after).y, Horizontal(launch).y, 1e-3f);
  EXPECT_NEAR(after.x, launch.x, 0.01f * launch.Length());
}

// Where the ball pitches across the pitch, and what it does at the crease.
struct LeftBallCase {
  const char* name;
  float markerX, markerZ;
  bool wicket;
};

void PrintTo(const LeftBallCase& c, std::ostream* os) {
  *os << c.name;
}

class LeftBall : public BatScene, public ::testing::WithParamInterface<LeftBallCase> {};

TEST_P(LeftBall, PassesTheRaisedBatUntouched) {
  const LeftBallCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReadyForTheFirstBall(match_test::kMatchBatting, 19));
  int stumpTouches = 0;
  std::vector<TouchProbe*> stumps;
  for (const char* name : {"Stump1", "Stump2", "Stump3"})
    stumps.push_back(&Obj(name).AddComponent<TouchProbe>());
  PitchAt(c.markerX, c.markerZ);

  Release(match_test::kMatchBatting);
  PlayTheBall();
  EXPECT_TRUE(ball->firstBounce) << "pitched";
  for (TouchProbe* s : stumps) stumpTouches += s->touches;

  EXPECT_FALSE(bat->IsBatSwinged());
  EXPECT_EQ(probe->touches, 0);
  EXPECT_FALSE(BallControllerScript::batHitColliderCheck);
  EXPECT_EQ(StrikerAnimator().history().size(), shotsBefore);
  EXPECT_EQ(stumpTouches > 0, c.wicket);
  if (!c.wicket) {
    EXPECT_GT(furthest, 24) << "on past the striker";
  }
}

// The full ball at the stumps runs where a bat grounded at the crease would stand.
INSTANTIATE_TEST_SUITE_P(Lines, LeftBall,
                         ::testing::Values(LeftBallCase{"OutsideTheStumps", 0, 15, false},
                                           LeftBallCase{"AtTheStumps", 0.09f, 18, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatScene, ComputerSwingingLateMissesAndTheBallPassesUntouched) {
  ASSERT_NO_FATAL_FAILURE(ReadyForTheFirstBall(match_test::kMatchBowling, 20.7f));
  Release(match_test::kMatchBowling);
  PlayTheBall();

  ASSERT_TRUE(bat->IsBatSwinged());
  EXPECT_GT(BallAt().z, 20.5f);
  EXPECT_EQ(StrikerAnimator().history().size(), shotsBefore + 1) << "the shot is played";
  EXPECT_FALSE(ball->IsBallHit());
  EXPECT_EQ(BatHitSounds(), 0);
  rt.RunSeconds(0.3f);
  EXPECT_EQ(probe->touches, 0);
  EXPECT_FALSE(BallControllerScript::batHitColliderCheck);
  EXPECT_GT(BallAt().z, 24);
}

TEST_F(BatScene, ComputerStepsAcrossToTheLineAndStrikesAlongItsBat) {
  ASSERT_NO_FATAL_FAILURE(ReadyForTheFirstBall(match_test::kMatchBowling, 19));
  ball->SwitchSide(true);  // from the left: the ball's line crosses to +x at the crease
  Release(match_test::kMatchBowling);
  PlayTheBall();

  ASSERT_TRUE(bat->IsBatSwinged());
  EXPECT_TRUE(ball->IsBallHit());
  EXPECT_GT(Position("Playerdata").x, kCrease.x + 0.1f) << "stepped towards the ball's line";
  EXPECT_LE(Position("Playerdata").x, 1);
  const Vec3 forward = Obj("Bat").transform().forward();
  const Vec2 along = Horizontal(BallBody().velocity());
  EXPECT_NEAR(along.x, -Horizontal(forward).x, 1e-3f);
  EXPECT_NEAR(along.y, -Horizontal(forward).y, 1e-3f);
  rt.RunFrames(1);
  EXPECT_EQ(probe->touches, 1);

  // The next ball finds the striker at his crease and the bat back up.
  gm->OnReset();
  EXPECT_EQ(Position("Playerdata"), kCrease);
  EXPECT_LT(Distance(Position("Bat"), kGuard), 1e-4f);
  ExpectSameRotation(Obj("Bat").transform().rotation(), Quat::Identity());
  EXPECT_FALSE(bat->IsBatSwinged());
}

}  // namespace
}  // namespace bat_test
