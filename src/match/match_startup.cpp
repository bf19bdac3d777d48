// Match start-up and the reset between balls.
#include <algorithm>

#include "ball/ball_controller.h"
#include "batting/bat_controller.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "match/translate_object.h"
#include "menu/main_menu.h"
#include "presentation/camera_controller.h"
#include "presentation/stumps_controller.h"

namespace {

void TakePosition(const engine::GameObject* o, engine::Vec3& out) {
  out = o->transform().position();
}

void ClearRunningFlags(GameManager& gm) {
  gm.singleRun = false;
  gm.SingleScoreOneTimeImplement = false;
  gm.doubleScoreOneTimeImplement = false;
  gm.singleRunCancel = false;
  gm.doubleRun = false;
  gm.BtnRunShow = false;
  gm.AiOneTimeRunning = false;
  gm.RunOutByKeeper = false;
}

void ShowRoleCanvases(GameManager& gm, bool playerBats) {
  Show(gm.BattingCanvas, playerBats);
  Show(gm.BallingCanvas, !playerBats);
}

// Practice: no intro and no scoreboard. The batsman model stands only when the
// player bats; the marker's place is kept only for the computer's aim, since a
// bowling player drags it himself.
void SetUpPractice(GameManager& gm, bool playerBats) {
  Show(gm.TimeLineStadiumAtStart, false);
  Show(gm.NormalModeToActivate, false);
  Show(gm.practiceModeToActivate, true);
  TakePosition(gm.BowlerPosition, gm.BallingSideOrignal);
  if (playerBats) TakePosition(gm.marker, gm.markerStartTouchPosition);
  Show(gm.BatsManToShow, playerBats);
  ShowRoleCanvases(gm, playerBats);
  gm.OtherInfoShow();
}

// A match: the stadium intro plays (its end prepares the first ball), and every
// place that the reset restores is recorded.
void SetUpMatch(GameManager& gm, bool playerBats) {
  Show(gm.TimeLineStadiumAtStart, true);
  gm.keeperPosition = gm.keepertransform->transform().position();
  gm.keeperRotation = gm.keepertransform->transform().rotation();
  Show(gm.NormalModeToActivate, true);
  Show(gm.practiceModeToActivate, false);
  Show(gm.BatsManToShow, true);
  gm.FielderRotation.assign(gm.fielderpos.size(), engine::Quat::Identity());
  gm.fielderTransformVal.assign(gm.fielderpos.size(), engine::Vec3{});
  gm.runs = gm.Wickets = gm.overs = gm.singleDouble = 0;
  gm.WideBallScore = gm.sixes = gm.fours = gm.NoBallScore = 0;
  gm.targetSetAtStart();
  TakePosition(gm.marker, gm.markerStartTouchPosition);
  TakePosition(gm.BowlerPosition, gm.BallingSideOrignal);
  for (size_t i = 0; i < gm.fielderpos.size(); ++i) {
    if (!gm.fielderpos[i]) continue;
    gm.FielderRotation[i] = gm.fielderpos[i]->transform().rotation();
    gm.fielderTransformVal[i] = gm.fielderpos[i]->transform().position();
  }
  ShowRoleCanvases(gm, playerBats);
  gm.OtherInfoShow();
}

}  // namespace

void GameManager::Awake() {
  GameOverCheck = false;
  instance = this;
}

void GameManager::ResetClassState() {
  ThrowButtonPressed = oneTimeWicketTaken = isBatPannelSwiped = false;
  WideBall = NoBall = FreeHit = Loft = GameOverCheck = false;
  TeamFirstCountryGameOverScore = TeamFirstOversPlayedGameOver = TeamFirstWicketGameOverTaken = 0;
}

void GameManager::Start() {
  const bool playerBats = MainMenu::battingValueToCheck;
  engine::time().timeScale = 1;
  BallInOver = 0;
  if (BallControllerScript::instance) BallControllerScript::instance->resetBallGroundBoundryHit();
  Show(LoftButton, playerBats);
  Loft = false;
  totalRuns();
  WideBall = NoBall = FreeHit = false;
  BatsManLocation.resize(secondBatsMan.size());
  for (size_t i = 0; i < secondBatsMan.size(); ++i)
    TakePosition(secondBatsMan[i], BatsManLocation[i]);
  ClearRunningFlags(*this);
  Show(PauseButtonCanvas, true);
  GameOverCheck = false;
  Show(MainControlCanvas, true);
  Show(battingRunsCanvas, true);
  oneTimeWicketTaken = false;
  ScoreCardLength = static_cast<int>(ScoreCardOtherInfo.size());
  OtherInfoToShow = ScoreCardLength - 1;
  lastBall = false;
  // The bowling player's speed meter is sampled from the first frame on.
  if (!playerBats && !ThrowButtonPressed) ChangeBallSpeed();
  ThrowButtonPressed = false;
  if (MainMenu::practiceMode) {
    SetUpPractice(*this, playerBats);
  } else {
    SetUpMatch(*this, playerBats);
  }
}

void GameManager::OnReset() {
  const bool playerBats = MainMenu::battingValueToCheck;
  const bool practice = MainMenu::practiceMode;
  // This is the ball's one reset: nothing of it may end it again or reach the next one.
  StopBallSequences();
  // Released and not called wide: the free hit, if it was one, has been bowled.
  const bool bowled = ThrowButtonPressed && !WideBall;
  ball_.Reset();
  isBatPannelSwiped = false;
  CameraControllerScript::isBallHit = false;
  Show(BowlerToShow, false);
  if (playerBats) Show(LoftButton, true);
  // The running figure may be hidden behind a cut-scene when the fallback reset comes.
  if (auto* striker = Playerdata->GetComponentInChildren<engine::Animator>(true))
    striker->CrossFadeInFixedTime("Ready", 0.01f);
  // The free hit has been bowled, unless it was itself a no-ball; a wide on it is bowled again
  // as a free hit.
  if (!NoBall && FreeHit && bowled) FreeHit = false;
  WideBall = false;
  ClearRunningFlags(*this);
  Show(ScoreImage, false);
  singleDouble = 0;

  // Once the innings has ended the field, the ball, the cameras and the controls
  // stay as the end of the innings left them.
  if (!GameOverCheck) {
    ThrowButtonPressed = false;
    if (!playerBats) PrepareBowlingPanel();
    OtherInfoToShow = 2;
    OtherInfoShow();
    if (translateobject::instance) translateobject::instance->resestBowlingObject();
    if (BallControllerScript::instance) BallControllerScript::instance->ResetBall();
    if (!practice) {
      Show(battingRunsCanvas, true);
      if (auto* keeper = keepertransform->GetComponentInChildren<engine::Animator>(true))
        keeper->SetBool("stump", false);
      disableAllRunningButtons();
      resetKeeperPosition();
      StartCoroutine(FielderReset());
      if (BatControllerScript::instance) BatControllerScript::instance->ResetBat();
      ResetSecondBatsman();
    } else if (playerBats) {
      if (BatControllerScript::instance) BatControllerScript::instance->ResetBat();
    }
    if (CameraControllerScript::instance) CameraControllerScript::instance->ResetCamera();
    if (StumpsControllerScript::instance) StumpsControllerScript::instance->ResetStumps();
    BallControllerScript::batHitColliderCheck = false;
    if (BallControllerScript::instance) BallControllerScript::instance->resetBallGroundBoundryHit();
    if (playerBats) {
      Show(playbutton, true);
      Show(Message, false);
      Show(PlayeSwipe, false);
      Show(batspeedSlider, true);
      // The computer prepares and counts its next delivery.
      AutomaticBallingCheck();
    } else {
      Show(BAllingPanel, true);
    }
    Show(MainCam, true);
    Show(umpireCam, false);
    Show(BowlerToShow, false);
    BallMesh->enabled = false;
    if (auto* trail = BallMesh->gameObject().GetComponent<engine::TrailRenderer>())
      trail->enabled = false;
    oneTimeWicketTaken = false;
  }

  NoBall = false;
  // The next ball is a free hit: its slot starts as a dot.
  if (FreeHit) PerBollScoreShow = u'.';
}

void GameManager::ResetSecondBatsman() {
  Playerdata->transform().SetRotation(engine::Quat::Identity());
  const size_t n = std::min(secondBatsMan.size(), BatsManLocation.size());
  for (size_t i = 0; i < n; ++i) {
    secondBatsMan[i]->transform().SetPosition(BatsManLocation[i]);
    secondBatsMan[i]->transform().SetRotation(engine::Quat::Identity());
  }
}

void GameManager::resetKeeperPosition() {
  keepertransform->transform().SetPositionAndRotation(keeperPosition, keeperRotation);
}

// The fielders walk back a second after the ball ends, not while the cut to the
// main camera is still under way.
engine::Coroutine GameManager::FielderReset() {
  co_await engine::WaitForSeconds{1};
  const size_t n =
      std::min({fielderpos.size(), FielderRotation.size(), fielderTransformVal.size()});
  for (size_t i = 0; i < n; ++i) {
    if (!fielderpos[i]) continue;
    fielderpos[i]->transform().SetRotation(FielderRotation[i]);
    fielderpos[i]->transform().SetPosition(fielderTransformVal[i]);
  }
}
