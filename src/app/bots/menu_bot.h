// Plays the "MainMenu" scene by its buttons: mode, overs, level, the toss and
// the choice to bat or bowl, up to the load of the match.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace bots {

class Finger;

struct MenuChoices {
  int mode = 1;
  // Presses of the next-overs arrow from the mode's first entry.
  int oversIndex = 0;
  int difficulty = 1;
  bool wantBat = true;
};

class MenuBot {
 public:
  explicit MenuBot(MenuChoices choices) : choices_(choices) {}

  // Once a frame while the menu is on: the next tap, when the finger is free.
  void Think(engine::Runtime& rt, Finger& finger);
  // The loading screen is up: the match is on its way.
  bool done() const { return done_; }
  // Empty in the modes without a toss.
  std::optional<bool> tossWon() const { return tossWon_; }
  // What the chosen mode's button reads.
  const std::string& modeName() const { return modeName_; }
  // What the overs read when the choice was made ("" in practice).
  const std::string& oversShown() const { return oversShown_; }
  // A tap the menu did not offer: the scene lacks a control.
  const std::string& stuck() const { return stuck_; }

 private:
  bool TapIfShown(engine::Runtime& rt, Finger& finger, const char* name);
  void MainPanel(engine::Runtime& rt, Finger& finger);

  MenuChoices choices_;
  bool modeChosen_ = false;
  int oversPressed_ = 0;
  int levelPresses_ = 0;
  bool done_ = false;
  std::optional<bool> tossWon_;
  std::string modeName_;
  std::string oversShown_;
  std::string stuck_;
  double nextTapAt_ = 0;
};

}  // namespace bots
