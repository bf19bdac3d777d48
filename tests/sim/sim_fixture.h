// Helpers of the simulator's tests: the real menu played by the menu bot up
// to the match, and the seeds whose toss gives the side a test wants.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/bots/finger.h"
#include "app/bots/menu_bot.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_components.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace sim_test {

// The match settings as the menu left them when the match scene came up.
struct MenuOutcome {
  bool reachedMatch = false;
  std::optional<bool> tossWon;
  std::string modeName;
  bool practice = false, complete = false, bats = false;
  int mode = -1, overs = -1, difficulty = -1;
};

inline MenuOutcome PlayMenu(uint64_t seed, bots::MenuChoices choices) {
  engine::RuntimeConfig config;
  config.seed = seed;
  engine::Runtime rt(config);
  RegisterGameComponents(rt.registry());
  RegisterGameScenes(rt.scenes());
  MenuOutcome out;
  if (!rt.scenes().LoadNow("MainMenu")) return out;
  bots::Finger finger;
  bots::MenuBot bot(choices);
  // The toss, its message and the ten seconds' wait before the load fit well within this.
  for (int frame = 0; frame < 60 * 60 && rt.scene().name() == "MainMenu"; ++frame) {
    bot.Think(rt, finger);
    if (!bot.stuck().empty()) break;
    finger.Feed(rt.input());
    rt.Step(engine::kFixedFrame);
  }
  out.reachedMatch = rt.scene().name() == "Cricket";
  out.tossWon = bot.tossWon();
  out.modeName = bot.modeName();
  out.practice = MainMenu::practiceMode;
  out.complete = MainMenu::CompleteMatch;
  out.bats = MainMenu::battingValueToCheck;
  out.mode = MainMenu::modeValueToCheck;
  out.overs = MainMenu::oversValueToCheck;
  out.difficulty = MainMenu::difficultyValueToCheck;
  return out;
}

// The first seed from `from` on whose toss the player gets to bat (or bowl).
inline uint64_t SeedGiving(int mode, bool bat, uint64_t from) {
  for (uint64_t seed = from; seed < from + 64; ++seed) {
    MenuOutcome o = PlayMenu(seed, {mode, 0, 1, bat});
    if (o.reachedMatch && o.bats == bat) return seed;
  }
  ADD_FAILURE() << "no seed from " << from << " gives mode " << mode
                << (bat ? " batting" : " bowling");
  return from;
}

}  // namespace sim_test
