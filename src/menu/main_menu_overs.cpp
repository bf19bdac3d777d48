/*
 * Steps the menu's overs and difficulty choices and shows the result. The Next and Previous
 * methods move an index round a ring, then call OversToShow or ShowDifficultyLevel, which copy the
 * choice into the match settings, record an event and refresh the start panels. Code that sets an
 * index directly has to call the matching show method itself.
 */
#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"
#include "menu/menu_modes.h"
#include "menu/menu_services.h"

namespace {

// The last index of menu::OversList, which has six entries; the two must change together.
constexpr int kLastOversIndex = 5;
constexpr int kHardest = 2;
constexpr const char* kLevelNames[] = {"Easy", "Medium", "Hard"};

// A level outside the list hides every indicator in it.
void ShowOnly(const std::vector<engine::GameObject*>& indicators, int level) {
  for (size_t i = 0; i < indicators.size(); ++i) {
    engine::Show(indicators[i], static_cast<int>(i) == level);
  }
}

}  // namespace

// The index means different overs by mode: index 2 is 5 overs in mode 1 and 10 in mode 2. In
// practice there is no list, so the setting and the text stay as they were.
void MainMenu::OversToShow() {
  const menu::OversList* list = menu::OversListFor(modeValueToCheck);
  if (list && oversInMatchValue >= 0 && oversInMatchValue <= kLastOversIndex) {
    oversValueToCheck = (*list)[oversInMatchValue];
    std::string overs = std::to_string(oversValueToCheck);
    OversText->text = overs;
    menu::RecordEvent(overs + "_Over", "Over_Selection");
  }
  // The start panels of the chase and the defence show the same choice.
  battingMenuOversText->text = OversText->text;
  BallingMenuOverText->text = OversText->text;
}

void MainMenu::NextOverValue() {
  // Steps 4 to 5, then 5 to 0; an index outside 0 to 5 is left alone.
  if (oversInMatchValue >= 0 && oversInMatchValue < kLastOversIndex) {
    ++oversInMatchValue;
  } else if (oversInMatchValue == kLastOversIndex) {
    oversInMatchValue = 0;
  }
  OversToShow();
}

void MainMenu::PreviousOverValue() {
  if (oversInMatchValue > 0) {
    --oversInMatchValue;
  } else if (oversInMatchValue == 0) {
    oversInMatchValue = kLastOversIndex;
  }
  OversToShow();
}

void MainMenu::NextDificultyValue() {
  if (DifficultyLevel >= 0 && DifficultyLevel < kHardest) {
    ++DifficultyLevel;
  } else if (DifficultyLevel == kHardest) {
    DifficultyLevel = 0;
  }
  ShowDifficultyLevel();
}

void MainMenu::PreviousDificultyValue() {
  if (DifficultyLevel > 0) {
    --DifficultyLevel;
  } else if (DifficultyLevel == 0) {
    DifficultyLevel = kHardest;
  }
  ShowDifficultyLevel();
}

void MainMenu::ShowDifficultyLevel() {
  difficultyValueToCheck = DifficultyLevel;
  // Keeps the lookup in kLevelNames within its three entries.
  if (DifficultyLevel < 0 || DifficultyLevel > kHardest) return;
  menu::RecordEvent(kLevelNames[DifficultyLevel], "Mod_Selection");
  ShowOnly(DifficultyModes, DifficultyLevel);
  ShowOnly(BattingMenuDifficultyMode, DifficultyLevel);
  ShowOnly(BallingMenuDifficultyMode, DifficultyLevel);
}
