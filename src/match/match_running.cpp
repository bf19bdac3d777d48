// Running between wickets: the batsmen's moves along the pitch, the run
// buttons, the computer's running and the two run-outs.
#include <algorithm>

#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace {

// Positions along the pitch (z); the keeper's end has the larger z. The
// striker starts near z 20 and runs down, the non-striker near z 2 and runs up.
struct RunningThresholds {
  float speed = 7;
  // Striker, outward: moves while z >= 2, "runEnd" at z <= 5, turns at z < 3.
  float strikerOutMovesFrom = 2, strikerOutEnds = 5, strikerOutTurns = 3;
  // Striker, back: moves while z <= 20, "runEnd" at z >= 18, turns at z > 19.
  float strikerBackMovesTo = 20, strikerBackEnds = 18, strikerBackTurns = 19;
  // Non-striker, outward: moves while z <= 21, turns at z > 20.
  float nonStrikerOutMovesTo = 21, nonStrikerOutTurns = 20;
  // Non-striker, back: moves while z >= 2.5, turns at z < 5.
  float nonStrikerBackMovesFrom = 2.5f, nonStrikerBackTurns = 5;
  // The non-striker completes the first run at z >= 19.5, the second at z < 5.
  float firstRunAt = 19.5f, secondRunBelow = 5;
  // Out of his ground strictly between these.
  float groundNear = 5, groundFar = 19;
};
constexpr RunningThresholds kRun;

// The figures' headings: 0 as they set off on a run, 180 to come back.
constexpr float kHeadingOut = 0;
constexpr float kHeadingBack = 180;
constexpr float kRuningCrossFade = 0.1f;

// The computer goes for the ball only once it is this far from the striker,
// and for a second run beyond one of two distances drawn per ball.
constexpr float kComputerRunsFrom = 6;
constexpr int kShortSecondRun = 15, kLongSecondRun = 25;
// By difficulty: a draw of 100 at or below this gives the short distance.
constexpr int kShortSecondRunChance[] = {30, 20, 10};

// A turn about the vertical axis; the tilt about the other two stays.
void SetHeading(HeadingTurns& turns, engine::GameObject& o, float degrees) {
  o.transform().SetRotation(turns.Turn(o.transform().rotation(), degrees));
}

void MoveAlongPitch(engine::GameObject& o, float dz) {
  o.transform().SetPosition(o.transform().position() + engine::Vec3{0, 0, dz});
}

engine::Animator* StrikerAnimator(const GameManager& gm) {
  return gm.Playerdata->GetComponentInChildren<engine::Animator>();
}

void CrossFadeStrikerToRuning(const GameManager& gm) {
  if (auto* a = StrikerAnimator(gm)) a->CrossFadeInFixedTime("runing", kRuningCrossFade);
}

engine::Animator* KeeperAnimator(const GameManager& gm) {
  return gm.keepertransform->GetComponent<engine::Animator>();
}

// A completed run is the ball's pending outcome, unless a boundary was scored on it: the
// boundary's runs stand, those run are not added, and the strip keeps the "4" or "6".
void NoteRun(GameManager& gm, char16_t outcome) {
  if (BallControllerScript::boundryHitCheck == 0) gm.PerBollScoreShow = outcome;
}

}  // namespace

// Every test reads positions after the moves made earlier in the same step.
void GameManager::RunningStep() {
  engine::GameObject* nonStriker = secondBatsMan[0];
  auto nonStrikerZ = [&] { return nonStriker->transform().position().z; };
  auto moveNonStrikers = [&](float dz, float heading) {
    for (engine::GameObject* b : secondBatsMan) {
      MoveAlongPitch(*b, dz);
      SetHeading(headingTurns_, *b, heading);
    }
  };
  auto turnNonStrikers = [&](float heading) {
    for (engine::GameObject* b : secondBatsMan) SetHeading(headingTurns_, *b, heading);
  };
  engine::GameObject& striker = *Playerdata;
  auto strikerZ = [&] { return striker.transform().position().z; };
  engine::Animator* strikerAnim = StrikerAnimator(*this);
  auto setStrikerRunning = [&] {
    if (!strikerAnim) return;
    strikerAnim->SetBool("runEnd", false);
    strikerAnim->SetBool("run", true);
  };
  auto setStrikerRunEnd = [&] {
    if (strikerAnim) strikerAnim->SetBool("runEnd", true);
  };
  const float step = kRun.speed * engine::time().deltaTime;
  const bool playerBats = MainMenu::battingValueToCheck;

  keeperCheckAfterRun();

  if (nonStrikerZ() >= kRun.firstRunAt && !doubleRun) {
    if (!SingleScoreOneTimeImplement && !RunOutByKeeper) {
      singleDouble = 1;
      NoteRun(*this, u'1');
      SingleScoreOneTimeImplement = true;
    }
    doubleRun = true;
    if (playerBats) {
      Show(CancelRunBtn, false);
      Show(DoubleScoreBtn, true);
    }
  }

  if (singleRunCancel) {
    if (strikerZ() <= kRun.strikerBackMovesTo) {
      setStrikerRunning();
      MoveAlongPitch(striker, step);
      SetHeading(headingTurns_, striker, kHeadingBack);
    }
    if (strikerZ() >= kRun.strikerBackEnds) setStrikerRunEnd();
    if (strikerZ() > kRun.strikerBackTurns) SetHeading(headingTurns_, striker, kHeadingOut);

    if (nonStrikerZ() < kRun.secondRunBelow && doubleRun) {
      if (!doubleScoreOneTimeImplement && !RunOutByKeeper) {
        singleDouble = 2;
        NoteRun(*this, u'2');
        doubleScoreOneTimeImplement = true;
      }
      Show(CancelRunBtn, false);
      Show(DoubleScoreBtn, false);
    }
    if (nonStrikerZ() >= kRun.nonStrikerBackMovesFrom) moveNonStrikers(-step, kHeadingBack);
    if (nonStrikerZ() < kRun.nonStrikerBackTurns) turnNonStrikers(kHeadingOut);
  } else {
    if (strikerZ() >= kRun.strikerOutMovesFrom) {
      setStrikerRunning();
      MoveAlongPitch(striker, -step);
      SetHeading(headingTurns_, striker, kHeadingOut);
    }
    if (strikerZ() <= kRun.strikerOutEnds) setStrikerRunEnd();
    if (strikerZ() < kRun.strikerOutTurns) SetHeading(headingTurns_, striker, kHeadingBack);

    if (nonStrikerZ() <= kRun.nonStrikerOutMovesTo) moveNonStrikers(step, kHeadingOut);
    if (nonStrikerZ() > kRun.nonStrikerOutTurns) turnNonStrikers(kHeadingBack);
  }
}

void GameManager::Run() {
  if (MainMenu::battingValueToCheck) {
    Show(RunBtn, false);
    Show(CancelRunBtn, true);
  } else {
    Show(ScoreImage, true);
  }
  CrossFadeStrikerToRuning(*this);
  // Pressed again after a cancel: off the other way once more.
  if (singleRun) {
    singleRunCancel = !singleRunCancel;
  } else {
    singleRun = true;
  }
}

void GameManager::CancelRun() {
  CrossFadeStrikerToRuning(*this);
  Show(CancelRunBtn, false);
  Show(DoubleScoreBtn, doubleRun);
  Show(RunBtn, !doubleRun);
  singleRunCancel = !singleRunCancel;
}

void GameManager::DoubleRun() {
  doubleRun = true;
  Show(CancelRunBtn, true);
  Show(DoubleScoreBtn, false);
  CrossFadeStrikerToRuning(*this);
  singleRunCancel = !singleRunCancel;
}

void GameManager::RunButtonShowEveryBall() {
  if (BtnRunShow) return;
  Show(RunBtn, true);
  BtnRunShow = true;
}

void GameManager::runButonHide() {
  if (!MainMenu::practiceMode) Show(RunBtn, false);
}

void GameManager::disableAllRunningButtons() {
  Show(RunBtn, false);
  Show(CancelRunBtn, false);
  Show(DoubleScoreBtn, false);
}

void GameManager::ButtonClickAudioPlay() {
  BtnClickSound->Play();
}

void GameManager::AIRunningAutomatic() {
  const BallControllerScript* ball = BallControllerScript::instance;
  if (!ball || !ball->isBallThrown || !ball->isBallHit || BallControllerScript::stumpHitCheck)
    return;
  const float fromStriker =
      engine::Distance(BallAssignment->transform().position(), Playerdata->transform().position());
  if (fromStriker < kComputerRunsFrom) return;

  if (!AiOneTimeRunning) {
    CrossFadeStrikerToRuning(*this);
    Show(ScoreImage, true);
    AiOneTimeRunning = true;
    const int r = engine::random().Range(0, 100);
    const int d = MainMenu::difficultyValueToCheck;
    if (d >= 0 && d < static_cast<int>(std::size(kShortSecondRunChance)))
      runningRangeDistance = r <= kShortSecondRunChance[d] ? kShortSecondRun : kLongSecondRun;
  }
  singleRun = true;
  // Off for a second run once the first is made and the return is far enough
  // off; the computer never turns back.
  const bool firstRunMade = secondBatsMan[0]->transform().position().z >= kRun.firstRunAt;
  if (firstRunMade && fromStriker > runningRangeDistance &&
      BallControllerScript::fielderBallThrowTowardKeeper)
    singleRunCancel = true;
}

void GameManager::keeperCheckAfterRun() {
  if (!singleRun || !BallControllerScript::oneTimeCatchByKeeper || RunOutByKeeper) return;
  const float z = secondBatsMan[0]->transform().position().z;
  engine::Animator* keeper = KeeperAnimator(*this);
  if (z <= kRun.groundNear || z >= kRun.groundFar) {
    if (keeper) keeper->SetBool("stump", false);
    return;
  }
  if (keeper) keeper->SetBool("stump", true);
  RunOutByKeeper = true;
  FaceStriker();
  if (!oneTimeWicketTaken) RunOutWicket();
}

void GameManager::RunOutByFielder() {
  const float z = secondBatsMan[0]->transform().position().z;
  if (z <= kRun.groundNear || z >= kRun.groundFar) return;
  RunOutByKeeper = true;
  FaceStriker();
  if (!oneTimeWicketTaken) RunOutWicket();
}

// The keeper turns to the striker at ground level to break the wicket.
void GameManager::FaceStriker() {
  engine::Vec3 p = Playerdata->transform().position();
  keepertransform->transform().LookAt({p.x, 0, p.z});
}

void GameManager::RunOutWicket() {
  WicketFalls();
  Show(ScoreImage, false);
}
