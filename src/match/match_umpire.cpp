// The cut to the umpire's camera for his signals; the reset cuts back.
#include "engine/object.h"
#include "match/game_manager.h"

void GameManager::UmpireCamSwitch() {
  if (MainCam) MainCam->SetActive(false);
  if (BowlerCam) BowlerCam->SetActive(false);
  if (umpireCam) umpireCam->SetActive(true);
}
