// The reset between balls: what it puts back, what it clears, and what it
// leaves once the innings is over.
#include "cricket_fixture.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"

namespace match_test {
namespace {

// Far from the home of each object that is moved here, so one that was not put back cannot pass
// for one that was.
const engine::Vec3 kAway{9, 0, 9};
// Where the scene places point.
const engine::Vec3 kPointHome{-65.1f, 0, 16.5f};
const engine::Quat kTurned = engine::Quat::Euler(0, 70, 0);

// Runs each test once for each role given to the suite. `MidBall` sets the values opposite to
// those expected after a reset wherever the reset has to act, so a step that was left out shows
// up.
class Reset : public CricketScene, public ::testing::WithParamInterface<Role> {
 protected:
  // A match after its intro, in the middle of a ball that has gone wrong in every way.
  void MidBall(const Role& role) {
    // A fatal failure inside a helper leaves the helper alone, so each level wraps the call in
    // this macro to stop the test as well.
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    // Practice starts without an intro.
    if (!role.practice) PlayIntro();
    for (const char* name : {"FielderPoint", "Keeper", "NonStrikerLeft", "NonStrikerRight"})
      Obj(name).transform().SetPositionAndRotation(kAway, kTurned);
    // The striker is turned but not moved: the tests look at his rotation alone.
    Obj("Playerdata").transform().SetRotation(kTurned);
    Obj("Bowler").transform().SetPosition({0.8f, 0, -10});
    Obj("Stump2").transform().SetPositionAndRotation({0.4f, 1, 21}, kTurned);
    keeper()->SetBool("stump", true);
    // Flags that are already false would prove nothing, so each is raised before the reset.
    gm->singleRun = gm->SingleScoreOneTimeImplement = gm->doubleScoreOneTimeImplement = true;
    gm->singleRunCancel = gm->doubleRun = gm->BtnRunShow = true;
    gm->AiOneTimeRunning = gm->RunOutByKeeper = true;
    gm->singleDouble = 2;
    GameManager::WideBall = GameManager::ThrowButtonPressed = true;
    GameManager::oneTimeWicketTaken = GameManager::isBatPannelSwiped = true;
    CameraControllerScript::isBallHit = BallControllerScript::batHitColliderCheck = true;
    // First what a reset may have to hide, then what it may have to show. Which of the controls
    // really change depends on the role.
    for (const char* name : {"ScoreImage", "umpireCam", "Bowler", "Message", "PlayeSwipe"})
      Obj(name).SetActive(true);
    for (const char* name : {"MainCam", "BAllingPanel", "playbutton", "batspeedSlider",
                             "LoftButton", "battingRunsCanvas"})
      Obj(name).SetActive(false);
    ball()->enabled = trail()->enabled = true;
  }

  engine::Animator* keeper() { return Obj("Keeper").GetComponent<engine::Animator>(); }
  engine::MeshRenderer* ball() { return Obj("Ball").GetComponent<engine::MeshRenderer>(); }
  engine::TrailRenderer* trail() { return Obj("Ball").GetComponent<engine::TrailRenderer>(); }
};

TEST_P(Reset, ClearsTheBallAndShowsThePlayersControls) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(MidBall(role));
  gm->OnReset();

  // Joined into one check, so a failure says that some flag stayed up but not which.
  EXPECT_FALSE(gm->singleRun || gm->SingleScoreOneTimeImplement ||
               gm->doubleScoreOneTimeImplement || gm->singleRunCancel || gm->doubleRun ||
               gm->BtnRunShow || gm->AiOneTimeRunning || gm->RunOutByKeeper);
  EXPECT_EQ(gm->singleDouble, 0) << "runs of this ball are never credited again";
  EXPECT_FALSE(GameManager::WideBall || GameManager::ThrowButtonPressed ||
               GameManager::oneTimeWicketTaken || GameManager::isBatPannelSwiped);
  EXPECT_FALSE(CameraControllerScript::isBallHit || BallControllerScript::batHitColliderCheck);
  EXPECT_EQ(Striker().currentState(), "Ready");

  EXPECT_TRUE(Shown("MainCam"));
  EXPECT_FALSE(Shown("umpireCam"));
  // The bowler is hidden as well as moved back; the next test looks at the position.
  EXPECT_FALSE(Shown("Bowler"));
  EXPECT_FALSE(Shown("ScoreImage"));
  EXPECT_FALSE(ball()->enabled);
  EXPECT_FALSE(trail()->enabled);
  EXPECT_TRUE(Shown("ExtrasInfo")) << "every reset shows the third information panel";
  EXPECT_EQ(gm->OtherInfoToShow, 3);
  // `MidBall` hid the batting controls, so a batting role must get them back and a bowling role
  // must not. The hints and the bowling panel below work the other way round.
  EXPECT_EQ(Shown("playbutton"), role.bats);
  EXPECT_EQ(Shown("batspeedSlider"), role.bats);
  EXPECT_EQ(Shown("LoftButton"), role.bats);
  EXPECT_EQ(Shown("Message"), !role.bats) << "the batting player's hints only";
  EXPECT_EQ(Shown("PlayeSwipe"), !role.bats);
  EXPECT_EQ(Shown("BAllingPanel"), !role.bats);
  // Follows the kind of game and not the role: shown for both sides in a match, left hidden in
  // practice.
  EXPECT_EQ(Shown("battingRunsCanvas"), !role.practice);
}

// The bowler and the stumps are put back in every situation.
TEST_P(Reset, PutsTheBowlerAndTheStumpsBack) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(MidBall(role));
  gm->OnReset();
  // When the player bats, the reset has just chosen the side of the computer's next ball.
  const float side = role.bats && gm->BallingSide ? -0.8f : 0.8f;
  // The side is 0.8 to the left or right of the middle. From x 0.8 and z -10 he must come back to
  // z -18.
  ExpectNear(Position("Bowler"), {side, 0, -18});
  // The expected place is the one the stumps' own script holds as default; index 1 belongs to
  // `Stump2`.
  auto* stumps = StumpsControllerScript::instance;
  ExpectNear(Position("Stump2"), stumps->defaultStumpPositions[1]);
  ExpectSameRotation(Obj("Stump2").transform().rotation(), stumps->defaultStumpRotation[1]);
}

INSTANTIATE_TEST_SUITE_P(Roles, Reset,
                         ::testing::Values(kPracticeBatting, kPracticeBowling, kMatchBatting,
                                           kMatchBowling),
                         RoleName);

// Adds nothing to `Reset`. A suite of its own can be given its own list of roles, which leaves out
// practice for the tests below.
class MatchReset : public Reset {};

TEST_P(MatchReset, PutsTheFieldBackAndTheFieldersASecondLater) {
  ASSERT_NO_FATAL_FAILURE(MidBall(GetParam()));
  gm->OnReset();

  // Keeper and batsmen are checked before any time has passed, so they must be put back within the
  // call itself.
  ExpectNear(Position("Keeper"), gm->keeperPosition);
  ExpectSameRotation(Obj("Keeper").transform().rotation(), gm->keeperRotation);
  EXPECT_FALSE(keeper()->GetBool("stump"));
  ExpectNear(Position("NonStrikerLeft"), gm->BatsManLocation[0]);
  ExpectNear(Position("NonStrikerRight"), gm->BatsManLocation[1]);
  for (const char* name : {"NonStrikerLeft", "NonStrikerRight", "Playerdata"})
    ExpectSameRotation(Obj(name).transform().rotation(), engine::Quat::Identity());

  // The fielders' second is closed in on from both sides: still away at 0.9 s, home at 1.1 s.
  rt.RunSeconds(0.9f);
  ExpectNear(Position("FielderPoint"), kAway);
  rt.RunSeconds(0.2f);
  ExpectNear(Position("FielderPoint"), kPointHome);
  ExpectSameRotation(Obj("FielderPoint").transform().rotation(), engine::Quat::Euler(0, 86.2f, 0));
}

// Two resets close together each put the fielders back a second after themselves.
TEST_P(MatchReset, EachResetStartsItsOwnFielderReturn) {
  ASSERT_NO_FATAL_FAILURE(MidBall(GetParam()));
  gm->OnReset();
  rt.RunSeconds(0.6f);
  gm->OnReset();
  // 1.1 s after the first reset and 0.5 s after the second: the point fielder is home through the
  // first return, so the second reset did not cancel it.
  rt.RunSeconds(0.5f);
  ExpectNear(Position("FielderPoint"), kPointHome);
  // Sent away again to make the second return visible. It is due 1.6 s after the first reset: he
  // is still away at 1.4 s and home at 1.7 s.
  Obj("FielderPoint").transform().SetPosition(kAway);
  rt.RunSeconds(0.3f);
  ExpectNear(Position("FielderPoint"), kAway);
  rt.RunSeconds(0.3f);
  ExpectNear(Position("FielderPoint"), kPointHome);
}

// Runs the tests written for `MatchReset`; those of `Reset` are not repeated through the
// inheritance.
INSTANTIATE_TEST_SUITE_P(Roles, MatchReset, ::testing::Values(kMatchBatting, kMatchBowling),
                         RoleName);

// Once the innings has ended only the per-ball flags and the striker change.
TEST_P(MatchReset, AfterTheInningsLeavesFieldCamerasAndControls) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(MidBall(role));
  // Raised after `MidBall`, which needs a running match for its start and intro.
  GameManager::GameOverCheck = true;
  GameManager::NoBall = true;
  gm->OnReset();
  // Longer than the second the fielders take, so a return that had been started would be seen
  // below.
  rt.RunSeconds(2);

  // The first group is still cleared, no-ball included; the checks after it are for things that
  // must stay just as `MidBall` left them.
  EXPECT_FALSE(gm->singleRun || gm->doubleRun || gm->RunOutByKeeper || gm->AiOneTimeRunning);
  EXPECT_EQ(gm->singleDouble, 0);
  EXPECT_FALSE(GameManager::WideBall || GameManager::NoBall || GameManager::isBatPannelSwiped);
  EXPECT_FALSE(CameraControllerScript::isBallHit);
  EXPECT_FALSE(Shown("Bowler"));
  EXPECT_FALSE(Shown("ScoreImage"));
  EXPECT_EQ(Striker().currentState(), "Ready");

  EXPECT_TRUE(GameManager::ThrowButtonPressed);
  EXPECT_TRUE(GameManager::oneTimeWicketTaken);
  EXPECT_TRUE(BallControllerScript::batHitColliderCheck);
  EXPECT_TRUE(Shown("umpireCam"));
  EXPECT_FALSE(Shown("MainCam"));
  EXPECT_FALSE(Shown("BAllingPanel"));
  EXPECT_FALSE(Shown("playbutton"));
  EXPECT_FALSE(Shown("battingRunsCanvas"));
  EXPECT_TRUE(ball()->enabled);
  for (const char* name : {"FielderPoint", "Keeper", "NonStrikerLeft"})
    ExpectNear(Position(name), kAway);
  // Hidden like after any reset, but left where he stood instead of going back to z -18.
  ExpectNear(Position("Bowler"), {0.8f, 0, -10});
  ExpectNear(Position("Stump2"), {0.4f, 1, 21}, 0.05f);
}

// The first four flags describe the ball just finished, and the last two fields what the reset
// must make of it.
struct FreeHitCase {
  const char* name;
  bool noBall, freeHit, released, wide;
  bool freeHitAfter;
  char16_t slotAfter;
};

// A no-ball makes the next ball a free hit, whose slot starts as a dot; the
// free hit ends with the reset after it has been bowled, unless it was itself
// a no-ball or was called wide (bowled again, it is still a free hit).
TEST_F(CricketScene, FreeHitLastsUntilOneHasBeenBowled) {
  // The free hit survives if any one of three things holds: the ball was a no-ball, it was wide,
  // or it was not yet released. The second row has none of them, so it ends there and the slot
  // keeps its 4.
  const FreeHitCase cases[] = {
      {"after a no-ball", true, true, true, false, true, u'.'},
      {"after the free hit", false, true, true, false, false, u'4'},
      {"after a wide free hit", false, true, true, true, true, u'.'},
      {"before the free hit's release", false, true, false, false, true, u'.'},
      {"after a legal ball", false, false, true, false, false, u'4'},
  };
  // One start serves all the rows, since each row sets the four flags and the slot afresh.
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBowling));
  PlayIntro();
  for (const FreeHitCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::NoBall = c.noBall;
    GameManager::FreeHit = c.freeHit;
    GameManager::ThrowButtonPressed = c.released;
    GameManager::WideBall = c.wide;
    // A value other than the dot, so that a slot the reset started again can be told from one it
    // left alone.
    gm->PerBollScoreShow = u'4';
    gm->OnReset();
    EXPECT_FALSE(GameManager::NoBall);
    EXPECT_EQ(GameManager::FreeHit, c.freeHitAfter);
    // Compared as numbers, so a failure prints character codes: 46 for the dot and 52 for the 4.
    EXPECT_EQ(static_cast<int>(gm->PerBollScoreShow), static_cast<int>(c.slotAfter));
  }
}

// `ballInOver` is 0 as an over begins. `shownBefore` is the panel's state going into the reset, so
// a row can ask for a change or for none.
struct OverPanelCase {
  Role role;
  int ballInOver;
  bool shownBefore;
  bool shownAfter;
};

// The bowling player picks type and side as an over begins; practice never
// takes the panel away.
TEST_F(CricketScene, TypeOfOverPanelIsOfferedAsAnOverBegins) {
  // The two rows with ball 3 differ in practice alone: the match hides the panel in mid-over,
  // practice leaves it up. The batting player is not offered it even at ball 0.
  const OverPanelCase cases[] = {
      {kMatchBowling, 0, false, true},    {kMatchBowling, 3, true, false},
      {kPracticeBowling, 0, false, true}, {kPracticeBowling, 3, true, true},
      {kMatchBatting, 0, false, false},
  };
  for (const OverPanelCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.role.name << " ball " << c.ballInOver);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.role));
    // Set after loading, so that the row and not the scene decides what the reset finds.
    Obj("TypeOfOver").SetActive(c.shownBefore);
    gm->BallInOver = c.ballInOver;
    gm->OnReset();
    EXPECT_EQ(Shown("TypeOfOver"), c.shownAfter);
  }
}

}  // namespace
}  // namespace match_test
