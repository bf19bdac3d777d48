// Watches a simulated match frame by frame and checks that each delivery's
// timed sequences stay with it: one reset a ball, no ball reset before it has
// left the hand or thrown early, a free hit after every no-ball until one has
// been bowled, every umpire's signal and cut-scene on the ball that earned it,
// and a complete match's first innings closed only once its last ball is over.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/sim/match_driver.h"
#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace sim_test {

// Faults found, each with the number of chances it had.
struct AuditCounts {
  int matches = 0;
  int releases = 0;
  int noBallReleases = 0;
  int freeHitsOwed = 0;         // releases that were owed a free hit
  int freeHitsLost = 0;         // ... and were not one
  int freeHitsLostToWides = 0;  // ... after a wide on the free hit
  int doubleResets = 0;         // deliveries reset more than once
  int unendedBalls = 0;         // deliveries that the next release found never reset
  int resetBeforeLeavingHand = 0;
  int earlyLaunches = 0;  // a ball thrown before its release's 3 s, or twice
  int signals = 0;
  int straySignals = 0;             // an umpire's flag raised on a ball that did not earn it
  int signalsBeforeTheirReset = 0;  // ... raised in the frame of its ball's reset, just before it
  int cutScenes = 0;
  int strayCutScenes = 0;
  int breaksByOvers = 0;            // complete match, first innings closed by its overs
  int breaksByWicket = 0;           // ... by its wicket
  int breaksBeforeBallOver = 0;     // ... while its last counted ball was unbowled or live
  int breakWicketsUnsignalled = 0;  // ... by a wicket that had no out signal
  std::vector<std::string> examples;

  int Faults() const {
    return freeHitsLost + doubleResets + unendedBalls + resetBeforeLeavingHand + earlyLaunches +
           straySignals + strayCutScenes + breaksBeforeBallOver + breakWicketsUnsignalled;
  }
  void Add(const AuditCounts& o) {
    matches += o.matches;
    releases += o.releases;
    noBallReleases += o.noBallReleases;
    freeHitsOwed += o.freeHitsOwed;
    freeHitsLost += o.freeHitsLost;
    freeHitsLostToWides += o.freeHitsLostToWides;
    doubleResets += o.doubleResets;
    unendedBalls += o.unendedBalls;
    resetBeforeLeavingHand += o.resetBeforeLeavingHand;
    earlyLaunches += o.earlyLaunches;
    signals += o.signals;
    straySignals += o.straySignals;
    signalsBeforeTheirReset += o.signalsBeforeTheirReset;
    cutScenes += o.cutScenes;
    strayCutScenes += o.strayCutScenes;
    breaksByOvers += o.breaksByOvers;
    breaksByWicket += o.breaksByWicket;
    breaksBeforeBallOver += o.breaksBeforeBallOver;
    breakWicketsUnsignalled += o.breakWicketsUnsignalled;
    examples.insert(examples.end(), o.examples.begin(), o.examples.end());
  }
};

class DeliveryAudit {
 public:
  explicit DeliveryAudit(std::string match) : match_(std::move(match)) {}

  // As a FrameWatcher: never stops the match.
  bool operator()(engine::Runtime& rt) {
    AfterFrame(rt);
    return false;
  }

  // The match is over: a ball still open is judged as at a close.
  const AuditCounts& Finish() {
    CloseBall(true);
    return counts_;
  }

 private:
  static constexpr std::array<const char*, 5> kFlags{"four", "six", "out", "wide", "noball"};
  static constexpr std::array<const char*, 3> kCutScenes{"BoundryCutScene", "OutAnimationToPlay",
                                                         "NoBallCutScene"};
  // The release's wait before the ball leaves the hand, less a frame's rounding.
  static constexpr double kLeavesHandAfter = 3 - 1e-3;

  // One delivery: from its release to the next one, or to the close of the innings.
  struct Ball {
    bool open = false;
    double releasedAt = 0;
    bool noBall = false;
    bool freeHit = false;
    bool launched = false;
    int resets = 0;
    double firstResetAt = 0;
    bool outSignal = false;                            // shown to its end: the cut-scene came
    int fours = 0, sixes = 0, wickets = 0, wides = 0;  // counters at its release
  };

  void Note(const std::string& what) {
    if (counts_.examples.size() < 12)
      counts_.examples.push_back(match_ + " at " + std::to_string(now_) + " s: " + what);
  }

  // Changes an animator made since the last frame, of `kind`, with a non-zero value.
  template <class F>
  static void NewChanges(const engine::Animator* a, double since, engine::AnimatorChange::Kind kind,
                         F each) {
    if (!a) return;
    for (const engine::AnimatorChange& c : a->history()) {
      if (c.time > since && c.kind == kind && c.value > 0) each(c);
    }
  }

  struct FlagRaised {
    std::string flag;
    bool beforeReset;  // the frame's first reset cleared the flags after it was raised
  };

  // The umpire's flags raised since `since`, in order. The ball-to-ball reset clears all
  // five and is the only thing that clears "wide", which marks where it came in the frame.
  static std::vector<FlagRaised> RaisedFlags(const engine::Animator* umpire, double since) {
    std::vector<FlagRaised> raised;
    if (!umpire) return raised;
    bool cleared = false;
    for (const engine::AnimatorChange& c : umpire->history()) {
      if (c.time <= since || c.kind != engine::AnimatorChange::Kind::Bool) continue;
      if (c.value > 0) {
        if (std::find(kFlags.begin(), kFlags.end(), c.name) != kFlags.end())
          raised.push_back({c.name, false});
      } else if (c.name == "wide" && !cleared) {
        cleared = true;
        for (FlagRaised& r : raised) r.beforeReset = true;
      }
    }
    return raised;
  }

  void StartInnings() {
    ball_ = Ball{};
    freeHitOwed_ = owedAfterWide_ = false;
    closed_ = false;
    preparedUnreleased_ = false;
    lastCount_ = 0;
    shownCutScenes_ = {};
  }

  // The delivery is over for good: the next release or the close judges its resets.
  void CloseBall(bool closing) {
    if (!ball_.open) return;
    if (ball_.resets > 1) {
      ++counts_.doubleResets;
      Note("a delivery reset " + std::to_string(ball_.resets) + " times");
    }
    // Only the innings' close may leave a ball without its reset.
    if (ball_.resets == 0 && !closing) {
      ++counts_.unendedBalls;
      Note("the next release came before this delivery's reset");
    }
    // A wide on a free hit keeps the free hit for the ball bowled again.
    owedAfterWide_ = false;
    if (ball_.noBall) {
      freeHitOwed_ = true;
    } else if (ball_.freeHit && ball_.launched) {
      freeHitOwed_ = Wide();
      owedAfterWide_ = Wide();
    }
    ball_.open = false;
  }

  bool Wide() const { return gm_->WideBallScore > ball_.wides; }

  // Did the current delivery earn this flag before it went up?
  bool Earned(const std::string& flag) const {
    if (flag == "four") return gm_->fours > ball_.fours;
    if (flag == "six") return gm_->sixes > ball_.sixes;
    if (flag == "out") return gm_->Wickets > ball_.wickets;
    if (flag == "wide") return Wide();
    return ball_.noBall;
  }

  void AfterFrame(engine::Runtime& rt) {
    GameManager* gm = GameManager::instance;
    BallControllerScript* bc = BallControllerScript::instance;
    if (rt.scene().name() != "Cricket" || !gm || !bc) return;
    gm_ = gm;
    const double now = rt.time().time;
    now_ = now;
    const int load = rt.scenes().loadCount();
    if (load != load_) {
      load_ = load;
      StartInnings();
      lastFrame_ = now;
      wasThrown_ = GameManager::ThrowButtonPressed;
      wasLaunched_ = bc->isBallThrown;
      return;
    }
    if (closed_) return;

    // The resets of this frame, each of which turns the striker to "Ready".
    int resets = 0;
    double resetAt = now;
    engine::Animator* striker =
        gm->Playerdata ? gm->Playerdata->GetComponentInChildren<engine::Animator>(true) : nullptr;
    NewChanges(striker, lastFrame_, engine::AnimatorChange::Kind::State,
               [&](const engine::AnimatorChange& c) {
                 if (c.name == "Ready") ++resets;
               });

    const bool released = GameManager::ThrowButtonPressed && !wasThrown_;
    if (released) {
      CloseBall(false);
      ball_ = Ball{};
      ball_.open = true;
      ball_.releasedAt = now;
      ball_.noBall = GameManager::NoBall;
      ball_.freeHit = GameManager::FreeHit && !GameManager::NoBall;
      ball_.fours = gm->fours;
      ball_.sixes = gm->sixes;
      ball_.wickets = gm->Wickets;
      ball_.wides = gm->WideBallScore;
      ++counts_.releases;
      counts_.noBallReleases += ball_.noBall;
      preparedUnreleased_ = false;
      if (freeHitOwed_) {
        ++counts_.freeHitsOwed;
        if (!GameManager::FreeHit) {
          ++counts_.freeHitsLost;
          counts_.freeHitsLostToWides += owedAfterWide_;
          Note("a no-ball's free hit was lost");
          freeHitOwed_ = false;
        }
      }
    }

    const bool launched = bc->isBallThrown && !wasLaunched_;
    if (launched) {
      if (!ball_.open || ball_.launched || ball_.resets > 0 ||
          now - ball_.releasedAt < kLeavesHandAfter) {
        ++counts_.earlyLaunches;
        Note("a ball thrown without its own release's wait");
      }
      ball_.launched = true;
    }

    const int resetsBefore = ball_.resets;
    if (ball_.open && resets > 0) {
      if (ball_.resets == 0) {
        ball_.firstResetAt = resetAt;
        if (!ball_.launched) {
          ++counts_.resetBeforeLeavingHand;
          Note("a delivery reset before its ball left the hand");
        }
      }
      ball_.resets += resets;
    }

    // The computer's delivery is counted as the reset prepares it.
    const int count = gm->overs * 6 + gm->BallInOver;
    if (MainMenu::battingValueToCheck && !released && count > lastCount_)
      preparedUnreleased_ = true;
    lastCount_ = count;

    // A flag raised in this frame before its reset's clearing belongs to the ball that reset
    // ends: the fallback reset credits a pending no-ball's run, raising "noball", just before
    // it resets.
    const std::vector<FlagRaised> raised = RaisedFlags(bc->umpireAnimatior, lastFrame_);
    for (const FlagRaised& r : raised) {
      ++counts_.signals;
      const bool beforeReset = resets > 0 && r.beforeReset;
      counts_.signalsBeforeTheirReset += beforeReset;
      const bool onItsBall = resetsBefore == 0 && (resets == 0 || beforeReset);
      if (!ball_.open || !onItsBall || !Earned(r.flag)) {
        ++counts_.straySignals;
        Note("umpire's \"" + r.flag + "\" on a ball that did not earn it");
      }
    }
    for (size_t i = 0; i < kCutScenes.size(); ++i) {
      const engine::GameObject* o = rt.scene().Find(kCutScenes[i]);
      const bool shown = o && o->activeSelf();
      if (shown && !shownCutScenes_[i]) {
        ++counts_.cutScenes;
        const bool earned = i == 0   ? Earned("four") || Earned("six")
                            : i == 1 ? Earned("out")
                                     : Earned("noball");
        // The out signal's last step: the dismissal's cut-scene.
        if (i == 1 && earned) ball_.outSignal = true;
        if (!ball_.open || ball_.resets > 0 || !earned) {
          ++counts_.strayCutScenes;
          Note(std::string(kCutScenes[i]) + " on a ball that did not earn it");
        }
      }
      shownCutScenes_[i] = shown;
    }

    const bool inningsBreak = gm->NextInning && gm->NextInning->activeInHierarchy();
    const bool result = gm->GameOverCanvas && gm->GameOverCanvas->activeInHierarchy();
    if (inningsBreak) {
      // The totals are already cleared: the figures are on the break panel.
      const bool byWicket = lastWickets_ >= 1;
      ++(byWicket ? counts_.breaksByWicket : counts_.breaksByOvers);
      if (preparedUnreleased_ || (ball_.open && (!ball_.launched || ball_.resets == 0))) {
        ++counts_.breaksBeforeBallOver;
        Note("the innings break came before the last ball was bowled and over");
      }
      if (byWicket && !ball_.outSignal) {
        ++counts_.breakWicketsUnsignalled;
        Note("the wicket that closed the first innings had no out signal");
      }
    }
    if (inningsBreak || result) {
      CloseBall(true);
      closed_ = true;
    }
    lastWickets_ = gm->Wickets;
    lastFrame_ = now;
    wasThrown_ = GameManager::ThrowButtonPressed;
    wasLaunched_ = bc->isBallThrown;
  }

  std::string match_;
  AuditCounts counts_;
  GameManager* gm_ = nullptr;
  int load_ = -1;
  double now_ = 0;
  bool closed_ = false;
  double lastFrame_ = 0;
  bool wasThrown_ = false;
  bool wasLaunched_ = false;
  bool freeHitOwed_ = false;
  bool owedAfterWide_ = false;
  bool preparedUnreleased_ = false;
  int lastCount_ = 0;
  int lastWickets_ = 0;
  std::array<bool, 3> shownCutScenes_{};
  Ball ball_;
};

// One match played with the audit watching.
inline AuditCounts AuditMatch(const sim::SimOptions& o, uint64_t seed) {
  std::string name =
      "--mode " + std::to_string(o.mode) + " --overs " + std::to_string(o.oversIndex) +
      " --difficulty " + std::to_string(o.difficulty) + " --role " + (o.wantBat ? "bat" : "bowl") +
      " --bot-skill " + std::to_string(o.botSkill) + " --seed " + std::to_string(seed);
  DeliveryAudit audit(name);
  sim::MatchRecord m = sim::PlayMatch(o, seed, [&](engine::Runtime& rt) { return audit(rt); });
  AuditCounts c = audit.Finish();
  c.matches = 1;
  if (!m.finished) {
    c.examples.push_back(name + ": unfinished: " + m.unfinishedReason);
  }
  return c;
}

}  // namespace sim_test
