// Bats as a player does: loft toggle, play, a drag on the bat panel to aim
// the shot as the ball comes, and the run, go-back and second-run buttons
// by watching the ball and the fielders.
#pragma once

#include <optional>
#include <string>

#include "app/bots/shot_table.h"

namespace engine {
class Runtime;
}

namespace bots {

class BotMind;
class Finger;
struct FieldView;

class BattingBot {
 public:
  explicit BattingBot(BotMind& mind, std::optional<FixedShot> fixed = std::nullopt)
      : mind_(mind), fixed_(fixed) {}

  // Once a frame while the player bats in the match scene.
  void Think(engine::Runtime& rt, Finger& finger);
  // A cut-scene came between: the next ball is planned afresh when play resumes.
  void Interrupt() {
    if (!played_) planned_ = false;
  }
  // The shot aimed at the last ball, as a commentator would name it.
  const std::string& lastShot() const { return shotName_; }

 private:
  void PlanBall();
  void Face(engine::Runtime& rt, Finger& finger, const FieldView& view);
  void Run(engine::Runtime& rt, Finger& finger, const FieldView& view);

  BotMind& mind_;
  // Plays this shot on every ball instead of choosing.
  std::optional<FixedShot> fixed_;
  // This ball's plan.
  bool planned_ = false;
  bool played_ = false;
  bool dragged_ = false;
  bool wantLoft_ = false;
  int loftPresses_ = 0;
  float shotAngle_ = 0;  // degrees from straight back past the bowler, + to leg (+x)
  float dragAtZ_ = 0;
  std::string shotName_;
  double playAt_ = 0;
  // Running on this ball.
  double runSeenAt_ = -1;
  bool ran_ = false;
  bool cancelled_ = false;
  bool secondAsked_ = false;
  float lastNonStrikerZ_ = 0;
  double nextLookAt_ = 0;
  float misjudge_ = 1;
  double heldSince_ = -1;
};

}  // namespace bots
