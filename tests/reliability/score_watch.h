// Checks the scoreboard after every frame of a match scene, whatever happens
// on the screen: the total is the sum of its parts, the strip holds only the
// six per-ball codes, the ball and over counts stay in range, and every
// delivery ends within its fallback time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ball/ball_controller.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace reliability {

inline bool IsBallCode(char16_t c) {
  return c == u'.' || c == u'1' || c == u'2' || c == u'4' || c == u'6' || c == u'W';
}

class ScoreWatch {
 public:
  explicit ScoreWatch(engine::Runtime& rt) : rt_(rt) {}

  // Returns false, having reported why, at the first broken rule.
  bool AfterFrame() {
    ++frame_;
    GameManager* gm = rt_.scene().name() == "Cricket" ? GameManager::instance : nullptr;
    if (!gm) {
      managerId_ = 0;
      return true;
    }
    if (gm->gameObject().id() != managerId_ || rt_.scenes().loadCount() != loads_) {
      // A new match scene: the counts start again.
      managerId_ = gm->gameObject().id();
      loads_ = rt_.scenes().loadCount();
      last_ = {};
      deliveryStart_ = -1;
      ++matches_;
    }
    Parts now = Read(*gm);
    // The total and the over text are written by the frame step; a change
    // after it, in a timed sequence (the innings break clears the total), is
    // made good by the next frame's step.
    const bool settled = now == last_;
    last_ = now;

    if (!IsBallCode(gm->PerBollScoreShow))
      return Fail("pending ball character " + std::to_string(gm->PerBollScoreShow));
    for (engine::Text* box : gm->ScorePerBallShow) {
      if (!box) continue;
      const std::string& t = box->text;
      if (!t.empty() && (t.size() != 1 || !IsBallCode(static_cast<char16_t>(t[0]))))
        return Fail("per-ball box reads \"" + t + "\"");
    }
    if (gm->BallInOver < -1 || gm->BallInOver > 5)
      return Fail("BallInOver " + std::to_string(gm->BallInOver));
    if (gm->overs < 0) return Fail("overs " + std::to_string(gm->overs));
    if (gm->Wickets < 0 || gm->Wickets > 1) return Fail("wickets " + std::to_string(gm->Wickets));
    if (!MainMenu::practiceMode) {
      if (gm->overs > MainMenu::oversValueToCheck) {
        return Fail("overs " + std::to_string(gm->overs) + " of " +
                    std::to_string(MainMenu::oversValueToCheck));
      }
      const int sum =
          6 * gm->sixes + 4 * gm->fours + gm->RunningScore + gm->WideBallScore + gm->NoBallScore;
      if (settled && gm->runs != sum) {
        return Fail("runs " + std::to_string(gm->runs) + " but its parts add up to " +
                    std::to_string(sum));
      }
      const std::string overs =
          "Overs: " + std::to_string(gm->overs) + "." + std::to_string(gm->BallInOver);
      if (settled && gm->overToShow && gm->overToShow->text != overs)
        return Fail("over text \"" + gm->overToShow->text + "\" for " + overs);
    }

    // A delivery runs from the release until the reset clears the release flag.
    const double t = rt_.time().time;
    if (GameManager::ThrowButtonPressed && !GameManager::GameOverCheck) {
      if (deliveryStart_ < 0) {
        deliveryStart_ = t;
        ++deliveries_;
      }
      const double limit = gm->nextBallduration + 6.0;
      if (t - deliveryStart_ > limit) {
        return Fail("a delivery still running " + std::to_string(t - deliveryStart_) +
                    " s after its release (limit " + std::to_string(limit) + " s)");
      }
    } else {
      deliveryStart_ = -1;
    }
    return true;
  }

  int matches() const { return matches_; }
  int deliveries() const { return deliveries_; }

 private:
  struct Parts {
    int runs = 0, sixes = 0, fours = 0, running = 0, wides = 0, noBalls = 0;
    int overs = 0, ballInOver = 0;
    bool operator==(const Parts&) const = default;
  };
  static Parts Read(const GameManager& gm) {
    return {gm.runs,          gm.sixes,       gm.fours, gm.RunningScore,
            gm.WideBallScore, gm.NoBallScore, gm.overs, gm.BallInOver};
  }

  bool Fail(const std::string& what) {
    ADD_FAILURE() << "frame " << frame_ << ", game time " << rt_.time().time << " s: " << what;
    return false;
  }

  engine::Runtime& rt_;
  uint64_t frame_ = 0;
  uint64_t managerId_ = 0;
  int loads_ = -1;
  Parts last_;
  double deliveryStart_ = -1;
  int matches_ = 0;
  int deliveries_ = 0;
};

}  // namespace reliability
