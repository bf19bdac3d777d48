// The umpire's signals: the running score goes, the camera cuts to the umpire,
// he gestures, and a few seconds later a cut-scene (or, for a wide, the reset)
// ends the ball. They belong to their ball: its end stops what is left of them.
#include "ball/ball_controller.h"
#include "ball/ball_rules.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "match/game_manager.h"

namespace {

void HideRunningScore() {
  if (GameManager* gm = GameManager::instance) engine::Show(gm->battingRunsCanvas, false);
}

void CutToUmpire() {
  if (GameManager::instance) GameManager::instance->UmpireCamSwitch();
}

}  // namespace

engine::Coroutine BallControllerScript::PlayUmpireFourAnimation() {
  HideRunningScore();
  co_await engine::WaitForSeconds{1};
  CutToUmpire();
  co_await engine::WaitForSeconds{1};
  SetBools(umpireAnimatior, {{"six", false}, {"out", false}, {"four", true}});
  co_await engine::WaitForSeconds{3};
  Show(BoundryCutScene, true);
}

engine::Coroutine BallControllerScript::PlayUmpireSixesAnimation() {
  HideRunningScore();
  co_await engine::WaitForSeconds{0.5f};
  CutToUmpire();
  co_await engine::WaitForSeconds{1};
  SetBools(umpireAnimatior, {{"six", true}, {"out", false}, {"four", false}});
  co_await engine::WaitForSeconds{3};
  Show(BoundryCutScene, true);
}

engine::Coroutine BallControllerScript::PlayUmpireOutAnimation() {
  HideRunningScore();
  co_await engine::WaitForSeconds{1};
  CutToUmpire();
  co_await engine::WaitForSeconds{1};
  SetBools(umpireAnimatior, {{"six", false}, {"out", true}, {"four", false}});
  co_await engine::WaitForSeconds{3};
  Show(OutAnimationToPlay, true);
  // The dismissal's cut-scene ends the ball: no no-ball signal follows it.
  noBallAnimationOneTime = true;
}

engine::Coroutine BallControllerScript::PlayUmpireNoBallAnimation() {
  if (noBallAnimationOneTime) co_return;
  co_await engine::WaitForSeconds{1};
  CutToUmpire();
  co_await engine::WaitForSeconds{1};
  SetBools(umpireAnimatior, {{"six", false}, {"noball", true}, {"four", false}});
  co_await engine::WaitForSeconds{3};
  Show(NoBallCutScene, true);
  NoBallScoringFunc();
}

engine::Coroutine BallControllerScript::PlayUmpireWideAnimation() {
  co_await engine::WaitForSeconds{0.5f};
  CutToUmpire();
  co_await engine::WaitForSeconds{1};
  SetBools(umpireAnimatior, {{"wide", true}});
  co_await engine::WaitForSeconds{3};
  // A wide hit and caught after its call is a wicket, ended by the out signal's cut-scene.
  if (!GameManager::oneTimeWicketTaken && GameManager::instance) GameManager::instance->OnReset();
}

void BallControllerScript::PlayUmpireOutSignal() {
  StartBallSequence(PlayUmpireOutAnimation());
}
