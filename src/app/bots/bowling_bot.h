// Bowls as a player does: ball type and side as the over begins, a drag on
// the marker panel to set line and length, and the release when the speed
// meter's fill is where the bowler wants it.
#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace bots {

class BotMind;
class Finger;

class BowlingBot {
 public:
  explicit BowlingBot(BotMind& mind) : mind_(mind) {}

  // Once a frame while the player bowls in the match scene.
  void Think(engine::Runtime& rt, Finger& finger);
  // A cut-scene came between: the next ball is planned afresh when play resumes.
  void Interrupt() {
    if (!released_) planned_ = false;
  }
  // The fill the last release aimed at.
  float lastTargetFill() const { return targetFill_; }

 private:
  void PlanBall(engine::Runtime& rt);
  bool PlaceMarker(engine::Runtime& rt, Finger& finger);
  void Release(engine::Runtime& rt, Finger& finger);

  BotMind& mind_;
  bool planned_ = false;
  bool released_ = false;
  int wantType_ = 0;
  int typePresses_ = 0;
  bool wantSwitch_ = false;
  bool switched_ = false;
  float targetX_ = 0, targetZ_ = 0;
  int markerDrags_ = 0;
  float targetFill_ = 0;
  float lastFill_ = -1;
  double releaseFrom_ = 0;
  double giveUpWaitingAt_ = 0;
  double releasedAt_ = 0;
};

}  // namespace bots
