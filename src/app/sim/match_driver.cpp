/*
 * Runs one match from the main menu to its result and returns the record of it. Each pass of the
 * loop checks the reasons to stop, lets the bot that fits the current scene move the shared
 * finger, feeds that finger to the input, steps the runtime one frame and then lets the observer
 * read the outcome. The menu's static choices are copied into the record once the match scene is
 * up. A run that stops early says why in unfinishedReason.
 */
#include "app/sim/match_driver.h"

#include <string>

#include "app/bots/batting_bot.h"
#include "app/bots/bot_mind.h"
#include "app/bots/bowling_bot.h"
#include "app/bots/finger.h"
#include "app/bots/menu_bot.h"
#include "app/bots/screen_view.h"
#include "app/sim/match_observer.h"
#include "engine/analytics.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"
#include "menu/menu_modes.h"

namespace sim {
namespace {

// Safety caps in simulated seconds, when none is given: the menu, and a
// generous allowance per ball and per innings once the overs are known.
constexpr double kMenuAllowance = 120;
constexpr double kBallAllowance = 40;
constexpr double kInningsAllowance = 60;
// A reader's pause on the innings-break and result panels.
constexpr double kPanelPause = 1.5;
// While these play a person watches rather than taps.
constexpr const char* kCutScenes[] = {"TimeLineStadiumAtStart", "BoundryCutScene",
                                      "OutAnimationToPlay", "NoBallCutScene"};

// A complete match counts two innings, other modes one. Five overs a side give 60 balls, so 120 +
// 40 * 60 + 60 * 2 = 2640 seconds; practice ignores the overs and gets 120 + 40 * 6 + 60 = 420.
double CapFor(int mode, int overs) {
  int innings = mode == menu::kCompleteMatchMode ? 2 : 1;
  int balls = mode == menu::kPracticeMode ? kPracticeBalls : 6 * overs * innings;
  return kMenuAllowance + kBallAllowance * balls + kInningsAllowance * innings;
}

std::string RoleNote(const MatchRecord& r) {
  const char* role = r.playerBatsFirst ? "bat" : "bowl";
  // An empty tossWon means the mode had no toss, which is different from a lost one. A lost toss
  // is worded as bowling without looking at playerBatsFirst.
  if (r.tossWon.has_value()) {
    if (*r.tossWon) return std::string("Toss won: you chose to ") + role + ".";
    return std::string("Toss lost: the opponent bats first, so you bowl") +
           (r.wantBat ? " (you asked to bat)." : ".");
  }
  std::string note = std::string("No toss in this mode: you ") + role + ".";
  if (r.wantBat != r.playerBatsFirst)
    note += r.wantBat ? " (you asked to bat)" : " (you asked to bowl)";
  return note;
}

}  // namespace

bool CutScenePlaying(engine::Runtime& rt) {
  for (const char* name : kCutScenes) {
    if (bots::Shown(rt, name)) return true;
  }
  return false;
}

MatchRecord PlayMatch(const SimOptions& o, uint64_t seed, const FrameWatcher& watch,
                      const FrameProbe& probe) {
  MatchRecord rec;
  rec.mode = o.mode;
  rec.oversIndex = o.oversIndex;
  rec.difficulty = o.difficulty;
  rec.wantBat = o.wantBat;
  rec.seed = seed;
  rec.botSkill = o.botSkill;

  engine::RuntimeConfig config;
  if (!o.assetsDir.empty()) config.assetsDir = o.assetsDir;
  config.seed = seed;
  engine::Runtime rt(config);
  RegisterGameComponents(rt.registry());
  RegisterGameScenes(rt.scenes());
  // Registers a known scene again under the same name and build index, but with the given file.
  // This has to come before the menu is loaded to affect it, and names that match no game scene
  // are ignored.
  for (const auto& [name, file] : o.sceneFiles) {
    for (const GameScene& g : GameScenes()) {
      if (name == g.name) rt.scenes().Register(g.name, g.buildIndex, file);
    }
  }
  engine::LoadResult loaded = rt.scenes().LoadNow("MainMenu");
  if (!loaded) {
    rec.unfinishedReason = "the menu scene did not load: " + loaded.error;
    return rec;
  }

  bots::Finger finger;
  // The bots' whims come from their own generator, apart from the game's.
  bots::BotMind mind(seed * 0x9E3779B97F4A7C15ull + 0x5151, o.botSkill);
  bots::MenuBot menu({o.mode, o.oversIndex, o.difficulty, o.wantBat});
  bots::BattingBot batter(mind, o.fixedShot);
  bots::BowlingBot bowler(mind);
  MatchObserver observer(rec);

  // Without a given limit only the menu's allowance applies at first, because the overs that set
  // the full cap are read when the match begins.
  double cap = o.maxSeconds > 0 ? o.maxSeconds : kMenuAllowance;
  bool inMatch = false;
  double panelSeenAt = -1;
  int lastLoad = rt.scenes().loadCount();
  for (;;) {
    double now = rt.time().unscaledTime;
    if (now >= cap) {
      rec.unfinishedReason =
          "did not finish within " + std::to_string(static_cast<long>(cap)) + " simulated seconds";
      if (!inMatch) {
        rec.unfinishedReason +=
            menu.done() ? ": the match scene never came up" : ": the menu was not got through";
      }
      break;
    }
    if (rt.quitRequested()) {
      rec.unfinishedReason = "the game quit";
      break;
    }
    const std::string& scene = rt.scene().name();
    if (scene == "MainMenu") {
      if (inMatch) {
        rec.unfinishedReason = "the game went back to the menu";
        break;
      }
      menu.Think(rt, finger);
      if (!menu.stuck().empty()) {
        rec.unfinishedReason = "the menu offers no " + menu.stuck();
        break;
      }
    } else if (scene == "Cricket" && GameManager::instance) {
      GameManager& gm = *GameManager::instance;
      // Runs once, on the first pass that finds the match scene with its manager. Later innings
      // keep these values, and the cap is widened only when the options gave none.
      if (!inMatch) {
        inMatch = true;
        rec.modeName = menu.modeName();
        rec.tossWon = menu.tossWon();
        rec.playerBatsFirst = MainMenu::battingValueToCheck;
        rec.oversPerInnings = MainMenu::practiceMode ? 0 : MainMenu::oversValueToCheck;
        rec.roleNote = RoleNote(rec);
        if (o.maxSeconds <= 0) cap = CapFor(o.mode, rec.oversPerInnings);
      }
      bool result = gm.GameOverCanvas && gm.GameOverCanvas->activeInHierarchy();
      bool inningsBreak = gm.NextInning && gm.NextInning->activeInHierarchy();
      if (result || inningsBreak) {
        // The pause is timed from the first pass that sees a panel, and the mark returns to -1
        // when no panel shows, so a later panel gets its own full pause.
        if (panelSeenAt < 0) panelSeenAt = now;
        if (now - panelSeenAt >= kPanelPause) {
          if (result) {
            rec.finished = true;
            break;
          }
          // The tap is tried again on later passes until the panel goes, but not while the finger
          // is still busy with an earlier gesture.
          if (!finger.busy()) bots::TapIfReachable(rt, finger, "NextInningButton");
        }
      } else {
        panelSeenAt = -1;
        // Waiting for the open ball to close keeps a delivery in progress from being cut out of
        // the record.
        if (MainMenu::practiceMode && observer.ballsEnded() >= kPracticeBalls &&
            !observer.ballOpen()) {
          rec.finished = true;
          break;
        }
        if (rt.scenes().loadCount() != lastLoad) {
          // The scene's first frame, before its start: nothing to act on yet.
        } else if (CutScenePlaying(rt)) {
          // Plans made before the show are forgotten: after it, a player looks afresh.
          batter.Interrupt();
          bowler.Interrupt();
        } else if (MainMenu::battingValueToCheck) {
          batter.Think(rt, finger);
        } else {
          bowler.Think(rt, finger);
        }
      }
    }
    // Noted before the step, so a scene load during the step shows up as a changed count on the
    // next pass. Noting it afterwards would hide the new scene's first frame from the check above.
    lastLoad = rt.scenes().loadCount();
    // The finger is fed before the step, so that what a bot decided on this pass is in the input
    // when the frame runs.
    finger.Feed(rt.input());
    if (probe.before) probe.before(rt);
    rt.Step(engine::kFixedFrame);
    if (probe.after) probe.after(rt);
    observer.AfterFrame(rt);
    // Comes after AfterFrame because that call opens the ball on its release; the observer keeps
    // the first shot name that is not empty.
    if (inMatch && MainMenu::battingValueToCheck) observer.NameShot(batter.lastShot());
    if (watch && watch(rt)) {
      rec.unfinishedReason = "stopped by the watcher";
      break;
    }
  }
  // Every way out of the loop reaches this point, so unfinished matches also carry their events
  // and simulated time. Only a failed menu load returns earlier.
  for (const engine::AnalyticsEvent& e : rt.services().analytics.events()) {
    rec.analytics.emplace_back(e.name, e.category);
  }
  rec.simulatedSeconds = rt.time().unscaledTime;
  return rec;
}

}  // namespace sim
