// The cut to the umpire's camera for his signals; the reset cuts back.
#include "engine/object.h"
#include "match/game_manager.h"

void GameManager::UmpireCamSwitch() {
  MainCam->SetActive(false);
  BowlerCam->SetActive(false);
  umpireCam->SetActive(true);
}
