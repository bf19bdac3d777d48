#include "presentation/sequence_hooks.h"

#include "engine/object.h"
#include "match/game_manager.h"

void checkIfAninmationStart::Fields(engine::FieldSet<checkIfAninmationStart>& f) {
  f("Cricketgame", &checkIfAninmationStart::Cricketgame);
}

void checkIfAninmationStart::OnEnable() {
  if (Cricketgame) Cricketgame->SetActive(false);
}

void checkIfAninmationPlayed::Fields(engine::FieldSet<checkIfAninmationPlayed>& f) {
  f("ParentObject", &checkIfAninmationPlayed::ParentObject);
  f("Cricketgame", &checkIfAninmationPlayed::Cricketgame);
}

// The playing objects come back before the reset, which sets up what they show.
void checkIfAninmationPlayed::OnEnable() {
  if (ParentObject) ParentObject->SetActive(false);
  if (Cricketgame) Cricketgame->SetActive(true);
  if (GameManager::instance) GameManager::instance->OnReset();
}
