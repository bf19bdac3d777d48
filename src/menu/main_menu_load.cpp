#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "engine/ui/image.h"
#include "menu/loading_progress.h"
#include "menu/main_menu.h"

namespace {
constexpr const char* kMatchScene = "Cricket";
// The loading screen stays this long before the match scene is loaded.
constexpr float kLoadDelay = 10;
}  // namespace

void MainMenu::ChooseBatting() {
  battingValueToCheck = true;
  StartMatchLoad();
}

void MainMenu::ChooseBalling() {
  battingValueToCheck = false;
  StartMatchLoad();
}

// One load per visit to the menu: a second choice only changes the side.
void MainMenu::StartMatchLoad() {
  if (loadSequence_) return;
  loadStartedAt_ = engine::time().time;
  loadSequence_ = StartCoroutine(LoadMatchScene());
}

engine::Coroutine MainMenu::LoadMatchScene() {
  co_await engine::WaitForSeconds{kLoadDelay};
  co_await engine::NextFrame{};
  loadOperation_ = engine::rt().scenes().LoadSceneAsync(kMatchScene);
  loadOperation_->allowSceneActivation = false;
  // The switch happens at the end of a frame; this menu goes with the old scene.
  while (!loadOperation_->isDone) {
    loadOperation_->allowSceneActivation = true;
    co_await engine::NextFrame{};
  }
}

void MainMenu::Update() {
  if (!loadSequence_) return;
  float waited = static_cast<float>(engine::time().time - loadStartedAt_);
  float load = loadOperation_ ? loadOperation_->progress : 0;
  LoadingProgressBar->SetFillAmount(menu::LoadingProgress(waited, kLoadDelay, load));
}
