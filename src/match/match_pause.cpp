// The pause panel. A time scale of 0 holds physics and every timed sequence,
// so the match resumes exactly where it stopped.
#include "engine/runtime.h"
#include "engine/services.h"
#include "match/game_manager.h"

namespace {
constexpr const char* kMenuScene = "MainMenu";
}

void GameManager::PauseButton() {
  engine::rt().services().analytics.Record("Pause_Button", "Pause_Panel");
  engine::time().timeScale = 0;
}

void GameManager::ResumeButton() {
  engine::rt().services().analytics.Record("Redume_Button", "Pause_Panel");
  engine::time().timeScale = 1;
}

// The menu's start sets the time scale back to 1.
void GameManager::LoadMenu() {
  engine::rt().services().analytics.Record("Home_Button", "Pause_Panel");
  engine::rt().scenes().LoadScene(kMenuScene);
}
