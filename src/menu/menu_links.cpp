/*
 * Connects buttons to the store and loads scene 0. MoreGames and RateUS look up the Button on
 * their own object at Start and add a listener to it.
 */
#include "menu/menu_links.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "menu/menu_services.h"

void MoreGames::Fields(engine::FieldSet<MoreGames>& f) {
  f.Needs<engine::Button>();  // the button it listens to
}

void MoreGames::Start() {
  MoreAppsButton = GetComponent<engine::Button>();
  // The lambda captures nothing and looks the store link up at the press.
  MoreAppsButton->onClick.AddListener([] { menu::StoreLinks().ShowMoreGames(); });
}

void RateUS::Fields(engine::FieldSet<RateUS>& f) {
  f.Needs<engine::Button>();  // the button it listens to
}

void RateUS::Start() {
  RateUSButton = GetComponent<engine::Button>();
  RateUSButton->onClick.AddListener([] { menu::StoreLinks().OpenRatingPage(); });
}

void MiniGameIndex::LoadScene() {
  engine::rt().scenes().LoadScene(0);
}
