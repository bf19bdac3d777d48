/*
 * Two hooks that act on being enabled: one deactivates the playing objects, the other brings them
 * back, hides the sequence and resets the match.
 */
#include "presentation/sequence_hooks.h"

#include "engine/object.h"
#include "match/game_manager.h"

void checkIfAninmationStart::Fields(engine::FieldSet<checkIfAninmationStart>& f) {
  f.Required("Cricketgame", &checkIfAninmationStart::Cricketgame);
}

void checkIfAninmationStart::OnEnable() {
  Cricketgame->SetActive(false);
}

void checkIfAninmationPlayed::Fields(engine::FieldSet<checkIfAninmationPlayed>& f) {
  f.Required("ParentObject", &checkIfAninmationPlayed::ParentObject);
  f.Required("Cricketgame", &checkIfAninmationPlayed::Cricketgame);
}

// The playing objects come back before the reset, which sets up what they show.
void checkIfAninmationPlayed::OnEnable() {
  ParentObject->SetActive(false);
  Cricketgame->SetActive(true);
  // Without a game manager the objects are still swapped, and only the reset is left out.
  if (GameManager::instance) GameManager::instance->OnReset();
}
