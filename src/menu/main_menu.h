// The menu of the "MainMenu" scene. Its class-wide fields are the match
// settings: the menu writes them, the match reads them, and they outlive every
// scene load. The menu puts them back to their start values each time it starts.
#pragma once

#include "engine/behaviour.h"

class MainMenu : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MainMenu";

  // Practice (mode 0): no innings, no score, no end of game.
  static inline bool practiceMode = false;
  // true: the player bats and the computer bowls; false: the player bowls.
  static inline bool battingValueToCheck = false;
  // A two-innings match (mode 5).
  static inline bool CompleteMatch = false;
  static inline int modeValueToCheck = 0;
  // Overs per innings; the practice choice leaves it as it was.
  static inline int oversValueToCheck = 0;
  // 0 easy, 1 medium, 2 hard.
  static inline int difficultyValueToCheck = 0;
  // Runs the side batting second must reach.
  static inline int TargetScore = 0;
  static inline bool isTargetSet = false;
  // The result has been computed and shown; it is produced once.
  static inline bool GameOverResultShow = false;

  // The settings as the menu start leaves them.
  static void ResetMatchSettings() {
    GameOverResultShow = false;
    isTargetSet = false;
    practiceMode = false;
    battingValueToCheck = false;
    CompleteMatch = false;
    TargetScore = 0;
    oversValueToCheck = 0;
    difficultyValueToCheck = 0;
    modeValueToCheck = 0;
  }
};
