// The delivery cycle: the speed meter, the release and its timed sequences,
// the ball count, the bowling player's type and side, and the loft toggle.
#include <string>

#include "ball/ball_controller.h"
#include "ball/ball_types.h"
#include "batting/bat_controller.h"
#include "engine/format.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/scoreboard_text.h"
#include "menu/main_menu.h"

namespace {

// Sampling period of the speed meter while the bowling player waits.
constexpr float kMeterSamplePeriod = 0.1f;
constexpr int kBallsInOver = 6;

// Delivery sequence waits, in seconds after the release.
constexpr float kCamSwitchAfter = 2.4f;
constexpr float kBallLeavesAfter = 3;
constexpr float kSpeedReadoutAfter = 3.5f;
// The fallback reset waits nextBallduration plus this in a match, minus the
// other in practice, where nothing else ends a ball.
constexpr float kMatchFallbackExtra = 1;
constexpr float kPracticeFallbackShort = 4;

// Between a setting's two ends, which the scene gives as whole numbers.
float Between(int atZero, int atOne, float fraction) {
  return engine::Lerp(static_cast<float>(atZero), static_cast<float>(atOne), fraction);
}

}  // namespace

// The bowler's side: the non-striker stands on the other side of the stumps,
// one figure per side, and the delivery position mirrors across the pitch.
void GameManager::PlaceBowler(bool left) {
  if (secondBatsMan.size() >= 2) {
    Show(secondBatsMan[0], left);
    Show(secondBatsMan[1], !left);
  }
  engine::Vec3 p = BowlerPosition->transform().position();
  p.x = left ? -BallingSideOrignal.x : BallingSideOrignal.x;
  BowlerPosition->transform().SetPosition(p);
}

void GameManager::SetSpeedsAt(float fraction) {
  ingameBallSpeed = Between(minInGameBallSpeed, maxInGameBallSpeed, fraction);
  realWorldBallSpeed = Between(minRealWorldBallSpeed, maxRealWorldBallSpeed, fraction);
}

void GameManager::ChangeBallSpeed() {
  // The release has taken its sample: this chain ends here.
  if (ThrowButtonPressed) return;
  const float f = ballSpeedSlider->fillAmount();
  ballSpeedSliderValue = f;
  SetSpeedsAt(f);
  ballSpeedText->text = engine::FormatNumber(realWorldBallSpeed, "#");
  if (BallControllerScript::instance) BallControllerScript::instance->SetBallSpeed(ingameBallSpeed);
  Invoke([this] { ChangeBallSpeed(); }, kMeterSamplePeriod);
}

void GameManager::PrepareBowlingPanel() {
  ChangeBallSpeed();
  if (BallInOver == 0) {
    Show(TypeOfOver, true);
  } else if (!MainMenu::practiceMode) {
    Show(TypeOfOver, false);
  }
}

void GameManager::ThrowTheBall() {
  const bool playerBats = MainMenu::battingValueToCheck;
  const bool practice = MainMenu::practiceMode;
  Show(TimeLineStadiumAtStart, false);
  // The meter's value at this moment is the delivery's speed.
  if (!playerBats && !ThrowButtonPressed) PrepareBowlingPanel();
  // Only the bowling player's meter can overstep; the computer never does.
  if (!practice && !playerBats && ballSpeedSliderValue > kNoBallMeter) {
    NoBall = true;
    FreeHit = true;
  }
  if (playerBats) {
    Show(LoftButton, false);
    if (BatControllerScript::instance) BatControllerScript::instance->setBatSpeed();
  } else {
    CountBall();
    if (!practice) {
      if (BatControllerScript::instance) BatControllerScript::instance->SetAutomaticBallingSpeed();
    }
    Show(BAllingPanel, false);
  }
  Show(BowlerCam, true);
  Show(MainCam, false);
  Show(BowlerToShow, true);
  ThrowButtonPressed = true;
  // Whatever the last ball left pending ends before this one starts.
  StopBallSequences();
  ball_.Release();
  AddBallSequence(StartCoroutine(ThrowBallCorout()));
  AddBallSequence(StartCoroutine(CamSwitch()));
  AddBallSequence(StartCoroutine(ThrowBallSpeed()));
  co = StartCoroutine(nextBall());
  AddBallSequence(co);
  OtherInfoToShow = 3;
  OtherInfoShow();
}

bool GameManager::CountBall() {
  // Extras are not balls of the over: a no-ball is never counted, a wide is
  // taken back when it is called.
  if (!WideBall && !NoBall) ++BallInOver;
  if (BallInOver != kBallsInOver) return false;
  lastBall = true;
  ++overs;
  BallInOver = 0;
  StartCoroutine(resetPerBallScore());
  return true;
}

void GameManager::OnBallTypeButton() {
  ballType = NextBallType(ballType);
  SetText(ballTypeButtonText, kBallTypeNames[ballType]);
  // Each type has its picture on the side-switch arrows.
  if (ballType < static_cast<int>(switchSideArrowAccordingMode.size())) {
    for (engine::Image* arrow : switchSideImage) {
      arrow->sprite = switchSideArrowAccordingMode[ballType];
    }
  }
  if (BallControllerScript::instance) BallControllerScript::instance->SetBallType(ballType);
}

void GameManager::OnSwitchSide() {
  // The over's panel stays up during its first ball: a press then would move
  // the ball in flight and the place it is put back to.
  if (ThrowButtonPressed) return;
  BallingSide = !BallingSide;
  switchSideBowler();
}

void GameManager::switchSideBowler() {
  PlaceBowler(BallingSide);
  // Mirrors the release point, so bowler and ball stay on one side as long as
  // the scene starts both on the right.
  if (BallControllerScript::instance) BallControllerScript::instance->SwitchSide();
}

void GameManager::LoftBall() {
  Loft = !Loft;
  if (auto* image = LoftButton->GetComponent<engine::Image>())
    image->sprite = Loft ? loftSelectedSprite : DefaultUnSelectedLoftSprite;
}

void GameManager::stopSimplePlayCouroutine() {
  StopCoroutine(co);
}

void GameManager::AddBallSequence(engine::CoroutineHandle h) {
  ball_.Add(h);
}

void GameManager::StopBallSequences() {
  ball_.StopAll(*this);
  if (BallControllerScript::instance) BallControllerScript::instance->StopCutScenes();
}

engine::Coroutine GameManager::ThrowBallCorout() {
  co_await engine::WaitForSeconds{kBallLeavesAfter};
  if (BallControllerScript::instance) BallControllerScript::instance->ThrowBall();
}

engine::Coroutine GameManager::CamSwitch() {
  co_await engine::WaitForSeconds{kCamSwitchAfter};
  Show(MainCam, true);
  Show(BowlerCam, false);
}

engine::Coroutine GameManager::ThrowBallSpeed() {
  co_await engine::WaitForSeconds{kSpeedReadoutAfter};
  BowlingSpeed->text = scoreboard::BallSpeedText(realWorldBallSpeed);
  OtherInfoToShow = 1;
  OtherInfoShow();
}

// Ends the ball when no outcome has done so.
engine::Coroutine GameManager::nextBall() {
  if (MainMenu::practiceMode) {
    co_await engine::WaitForSeconds{nextBallduration - kPracticeFallbackShort};
  } else {
    co_await engine::WaitForSeconds{nextBallduration + kMatchFallbackExtra};
    // A no-ball that nothing else ended is still worth its run.
    if (BallControllerScript::instance) BallControllerScript::instance->NoBallScoringFunc();
  }
  OnReset();
}

// The finished over stays on the strip for a while before it is wiped.
engine::Coroutine GameManager::resetPerBallScore() {
  co_await engine::WaitForSeconds{nextBallduration};
  for (engine::Text* box : ScorePerBallShow) SetText(box, ".");
  lastBall = false;
}
