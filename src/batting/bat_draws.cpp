// The per-ball draws of the bat: the ball's z at which the swing comes, and
// the bat speed added to the launch.
#include "batting/bat_controller.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "menu/main_menu.h"

namespace {

// Of 100 draws r: up to `lateUpTo` the swing comes at 20.7, beyond the far
// end of the contact window, so the ball is missed; up to `onTimeUpTo` at 19;
// the rest early, at 18.
struct SwingDistanceRow {
  int lateUpTo;
  int onTimeUpTo;
};
constexpr float kLateDistance = 20.7f;
constexpr float kOnTimeDistance = 19;
constexpr float kEarlyDistance = 18;

// By difficulty: the computer batsman misses more often on easy...
constexpr SwingDistanceRow kComputerSwing[] = {{34, 64}, {19, 44}, {8, 54}};
// ...and the batting player on hard: the same rows with easy and hard exchanged.
constexpr SwingDistanceRow kPlayerSwing[] = {{8, 54}, {19, 44}, {34, 64}};

struct SpeedRange {
  float min, max;
};
// The computer batsman hits harder the harder the game.
constexpr SpeedRange kComputerBatSpeed[] = {{9, 14}, {12, 16}, {15, 19}};
constexpr float kPlayerBatSpeedSpan = 10;
constexpr float kPlayerBatSpeedMin = 9;

bool IsDifficulty(int d) {
  return d >= 0 && d <= 2;
}

void DrawSwingDistance(const SwingDistanceRow* table, bool& drawn, float& distance) {
  if (drawn) return;
  const int r = engine::random().Range(0, 100);
  const int d = MainMenu::difficultyValueToCheck;
  if (IsDifficulty(d)) {
    const SwingDistanceRow& row = table[d];
    distance = r <= row.lateUpTo     ? kLateDistance
               : r <= row.onTimeUpTo ? kOnTimeDistance
                                     : kEarlyDistance;
  }
  drawn = true;
}

}  // namespace

void BatControllerScript::AutomaticAiBatHitTime() {
  DrawSwingDistance(kComputerSwing, BattingOneTimePlayAI, AIBatToHitBallDistance);
}

void BatControllerScript::AutomaticAiBatHitTimeForBatsman() {
  DrawSwingDistance(kPlayerSwing, BattingOneTimePlayAI, AIBatToHitBallDistance);
}

void BatControllerScript::setBatSpeed() {
  batSpeed = BatFillAmountimage->fillAmount() * kPlayerBatSpeedSpan + kPlayerBatSpeedMin;
}

void BatControllerScript::SetAutomaticBallingSpeed() {
  const int d = MainMenu::difficultyValueToCheck;
  if (!IsDifficulty(d)) return;
  batSpeed = engine::random().Range(kComputerBatSpeed[d].min, kComputerBatSpeed[d].max);
}
