// Offers the player's last choices again: on the menu's first frame, after
// the match settings have been reset, it makes the saved choices through the
// menu's own operations (mode, overs, level, volume) and puts the saved side
// first on the bat-or-bowl panel. It saves the choices once they settle.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"
#include "menu/menu_keeping.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine
class MainMenu;

class MenuPreferences : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MenuPreferences";
  static void Fields(engine::FieldSet<MenuPreferences>& f);

  void Update();

  // The object holding MainMenu.
  engine::GameObject* Menu = nullptr;
  // The mode buttons' selection marks, by mode.
  std::vector<engine::GameObject*> ModeSelected;
  engine::GameObject* PlayButton = nullptr;
  engine::GameObject* OversRow = nullptr;
  engine::Slider* VolumeSlider = nullptr;
  // The side chosen last goes where the other one was.
  engine::GameObject* BatButton = nullptr;
  engine::GameObject* BowlButton = nullptr;
  // Seconds the choices must stay unchanged before they are saved.
  float SettleTime = 1;

 private:
  void Offer(MainMenu& menu, const menu::MenuChoices& c);
  menu::MenuChoices Current(const MainMenu& menu) const;

  bool offered_ = false;
  bool loadSeen_ = false;
  bool sideShown_ = false;
  menu::MenuChoices saved_;
  menu::MenuChoices pending_;
  double changedAt_ = 0;
};
