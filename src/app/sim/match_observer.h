// Watches the match scene after every frame and writes down what a scorer
// would: each delivery from its release to the reset that ends it, its
// outcome from the scoreboard's counters and the umpire's signals, the close
// of each innings and the result panel.
#pragma once

#include <optional>
#include <string>

#include "engine/math.h"

#include "app/sim/match_record.h"

namespace engine {
class Runtime;
}
class GameManager;
class BallTracker;

namespace sim {

class MatchObserver {
 public:
  explicit MatchObserver(MatchRecord& record) : record_(record) {}

  void AfterFrame(engine::Runtime& rt);
  // The shot the batting bot aims at the ball now open.
  void NameShot(const std::string& shot) {
    if (open_ && open_->shot.empty()) open_->shot = shot;
  }

  // Deliveries ended in the current innings.
  int ballsEnded() const;
  bool ballOpen() const { return open_.has_value(); }

 private:
  struct Counters {
    int runs = 0, wickets = 0, overs = 0, ballInOver = 0;
    int fours = 0, sixes = 0, running = 0, wides = 0, noBalls = 0;
    bool SameScore(const Counters& o) const {
      return wickets == o.wickets && fours == o.fours && sixes == o.sixes && running == o.running &&
             wides == o.wides && noBalls == o.noBalls;
    }
  };
  // What the ball's open record needs besides the counters.
  struct Watch {
    bool runOut = false;
    bool stumpsHit = false;
    size_t airLinesAtRelease = 0;
    double releasedAt = 0;
    // The scoreboard's character as it stood when a counter last moved: later
    // running on a dead ball may change it without publishing.
    Counters lastSeen;
    char16_t characterWhenScored = 0;
    // Where the bat met the ball, and whether it has since risen off the ground.
    std::optional<engine::Vec3> hitAt;
    bool aloft = false;
    // Ball tracking's count of releases when the ball opened.
    int trackedBefore = 0;
    // The umpire's flags as last read this ball: unchanged, they raise no new signal.
    uint64_t umpireStamp = 0;
  };

  static Counters Read(const GameManager& gm);
  void StartInnings(engine::Runtime& rt, int sceneLoad);
  void OpenBall(engine::Runtime& rt, GameManager& gm, const Counters& now);
  void WatchBall(engine::Runtime& rt, GameManager& gm, const Counters& now);
  void WatchCarry(engine::Vec3 ball);
  // Once the innings has ended the reset leaves the release flag up; the
  // striker's turn to "Ready" still marks it.
  bool ResetSinceRelease(GameManager& gm) const;
  void CloseBall(engine::Runtime& rt, GameManager& gm, const Counters& now, bool cutShort);
  void CloseInnings(engine::Runtime& rt, GameManager& gm, const Counters& last);
  InningsRecord& innings() { return record_.innings.back(); }

  MatchRecord& record_;
  // Each load of the match scene plays one innings.
  int sceneLoad_ = -1;
  bool inningsClosed_ = true;
  bool wasThrown_ = false;
  Counters atLastBall_;
  Counters lastLive_;
  std::optional<BallRecord> open_;
  // Ball tracking in this innings' scene, if it has it.
  const BallTracker* tracker_ = nullptr;
  Watch watch_;
};

}  // namespace sim
