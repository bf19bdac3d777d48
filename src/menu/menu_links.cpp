#include "menu/menu_links.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "menu/menu_services.h"

void MoreGames::Start() {
  MoreAppsButton = GetComponent<engine::Button>();
  if (MoreAppsButton)
    MoreAppsButton->onClick.AddListener([] { menu::StoreLinks().ShowMoreGames(); });
}

void RateUS::Start() {
  RateUSButton = GetComponent<engine::Button>();
  if (RateUSButton) RateUSButton->onClick.AddListener([] { menu::StoreLinks().OpenRatingPage(); });
}

void MiniGameIndex::LoadScene() {
  engine::rt().scenes().LoadScene(0);
}
