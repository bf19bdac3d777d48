/*
 * Carries the player's choices between the menu and menu::Keeping. The first Update that finds the
 * menu and a load hook offers the saved choices; later ones read the menu's state, compare it with
 * the last reading and save once it has held still. pending_ is the last reading and saved_ the
 * last set loaded or saved.
 */
#include "menu/menu_preferences.h"

#include <utility>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "menu/main_menu.h"
#include "menu/menu_modes.h"

using engine::Show;

void MenuPreferences::Fields(engine::FieldSet<MenuPreferences>& f) {
  f.Required("Menu", &MenuPreferences::Menu);
  f.Required("ModeSelected", &MenuPreferences::ModeSelected);
  f.Required("PlayButton", &MenuPreferences::PlayButton);
  f.Required("OversRow", &MenuPreferences::OversRow);
  f.Required("VolumeSlider", &MenuPreferences::VolumeSlider);
  f.Required("BatButton", &MenuPreferences::BatButton);
  f.Required("BowlButton", &MenuPreferences::BowlButton);
  f("SettleTime", &MenuPreferences::SettleTime);
}

void MenuPreferences::Offer(MainMenu& menu, const menu::MenuChoices& c) {
  if (c.volume) VolumeSlider->SetValue(*c.volume);
  // A saved mode past the end of ModeSelected is dropped together with its overs.
  if (c.mode && *c.mode < static_cast<int>(ModeSelected.size())) {
    // The mode goes first, since OversToShow picks its list by mode.
    menu.GameModes(*c.mode);
    for (size_t i = 0; i < ModeSelected.size(); ++i)
      Show(ModeSelected[i], static_cast<int>(i) == *c.mode);
    Show(PlayButton, true);
    Show(OversRow, *c.mode != menu::kPracticeMode);
    if (c.oversIndex && *c.mode != menu::kPracticeMode) {
      menu.oversInMatchValue = *c.oversIndex;
      menu.OversToShow();
    }
  }
  if (c.level) {
    menu.DifficultyLevel = *c.level;
    menu.ShowDifficultyLevel();
  }
  // True only for a saved choice to bowl; with nothing saved the buttons keep their places.
  if (c.bat == false) {
    auto* bat = BatButton->GetComponent<engine::RectTransform>();
    auto* bowl = BowlButton->GetComponent<engine::RectTransform>();
    if (bat && bowl) std::swap(bat->anchoredPosition, bowl->anchoredPosition);
  }
}

// Starts from pending_, so what the menu cannot tell now carries over: the side, the overs while
// in practice, and the mode while no mark is active.
menu::MenuChoices MenuPreferences::Current(const MainMenu& menu) const {
  menu::MenuChoices c = pending_;
  c.volume = VolumeSlider->value();
  for (size_t i = 0; i < ModeSelected.size(); ++i) {
    if (ModeSelected[i]->activeSelf()) {
      c.mode = static_cast<int>(i);
      if (c.mode != menu::kPracticeMode) c.oversIndex = menu.oversInMatchValue;
    }
  }
  c.level = menu.DifficultyLevel;
  return c;
}

void MenuPreferences::Update() {
  menu::Keeping& keeping = menu::keeping();
  MainMenu* menu = Menu->GetComponent<MainMenu>();
  if (!menu || !keeping.loadChoices) return;
  if (!offered_) {
    // The first frame: the menu's start has reset the settings before this.
    offered_ = true;
    saved_ = pending_ = keeping.loadChoices();
    Offer(*menu, saved_);
    return;
  }
  menu::MenuChoices now = Current(*menu);
  // The bat-or-bowl panel closes in the frame its button starts the load.
  if (menu->loadStarted() && !loadSeen_) {
    loadSeen_ = true;
    // After a lost toss the load starts without the panel having been shown, so the forced side is
    // not kept as the player's choice.
    if (sideShown_) now.bat = MainMenu::battingValueToCheck;
  }
  // Set after the test above, so that the test sees the previous frame's state of the panel.
  sideShown_ = menu->WinToss->activeSelf();

  const double t = engine::time().unscaledTime;
  // Any change restarts the wait. With SettleTime 1, a slider last moved at 3.4 s is saved in the
  // first frame from 4.4 s on, not at each step of the drag.
  if (!(now == pending_)) {
    pending_ = now;
    changedAt_ = t;
  } else if (!(pending_ == saved_) && t - changedAt_ >= SettleTime) {
    if (keeping.saveChoices) keeping.saveChoices(pending_);
    saved_ = pending_;
  }
}
