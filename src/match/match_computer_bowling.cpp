// The computer bowler: one type and side for each over, a speed drawn by
// difficulty, and a pitch mark near the one the scene starts with.
#include <iterator>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace {

// A computer delivery's speed fraction: a draw a in [0, 100) at or below
// `fastUpTo` comes from the fast range, any other from the slow one.
struct SpeedRow {
  int fastUpTo;
  float fastMin, fastMax;
  float slowMin, slowMax;
};
// By difficulty: easy bowls fast most often, hard the least but up to the top.
constexpr SpeedRow kComputerSpeed[] = {
    {30, 0.4f, 1.0f, 0.0f, 0.8f},
    {20, 0.3f, 0.95f, 0.0f, 0.8f},
    {10, 0.3f, 1.0f, 0.0f, 0.8f},
};

}  // namespace

void GameManager::AutomaticBallingCheck() {
  BallControllerScript* ball = BallControllerScript::instance;
  if (!ball || ball->IsBallThrown()) return;
  // One type and one side for the whole over: straight and leg spin from the
  // left, off spin from the right.
  if (!BallTypeCheck) {
    BallType = engine::random().Range(0, 3);
    BallingSide = BallType < 2;
    PlaceBowler(BallingSide);
    BallTypeCheck = true;
  }
  BallsSpeedDeclarationAccordingToDifficulty();
  SetSpeedsAt(ballSpeedRand);
  ball->SetBallSpeed(ingameBallSpeed);
  ball->SwitchSide(BallingSide);
  ball->SetBallType(BallType);
  // Counted as it is prepared, before the player plays it.
  const bool overCompleted = CountBall();
  ball_.Prepare();
  const float r1 = engine::random().Range(minXValue, maxXValue);
  const float r2 = engine::random().Range(minZValue, maxZValue);
  engine::Vec3 p = marker->transform().position();
  marker->transform().SetPosition({markerStartTouchPosition.x + r1 * scaleDownDragBy, p.y,
                                   markerStartTouchPosition.z + r2 * scaleDownDragBy});
  if (overCompleted) BallTypeCheck = false;
}

void GameManager::BallsSpeedDeclarationAccordingToDifficulty() {
  const int a = engine::random().Range(0, 100);
  const int d = MainMenu::difficultyValueToCheck;
  if (d < 0 || d >= static_cast<int>(std::size(kComputerSpeed))) return;
  const SpeedRow& row = kComputerSpeed[d];
  ballSpeedRand = a <= row.fastUpTo ? engine::random().Range(row.fastMin, row.fastMax)
                                    : engine::random().Range(row.slowMin, row.slowMax);
}
