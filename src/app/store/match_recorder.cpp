/*
 * Called after each frame, builds a record of the match in the Cricket scene through an observer,
 * and hands it over once when the result panel shows.
 */
#include "app/store/match_recorder.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace store {

void MatchRecorder::AfterFrame(engine::Runtime& rt) {
  const int load = rt.scenes().loadCount();
  const bool newLoad = load != lastLoad_;
  lastLoad_ = load;
  GameManager* gm = GameManager::instance;
  if (rt.scene().name() != "Cricket" || !gm) {
    record_.reset();
    observer_.reset();
    return;
  }
  // A match played again straight from the result starts a new record.
  if (newLoad && handedOver_) record_.reset();
  if (!record_) {
    record_ = std::make_unique<sim::MatchRecord>();
    record_->mode = MainMenu::modeValueToCheck;
    record_->difficulty = MainMenu::difficultyValueToCheck;
    record_->oversPerInnings = MainMenu::practiceMode ? 0 : MainMenu::oversValueToCheck;
    record_->playerBatsFirst = MainMenu::battingValueToCheck;
    // The observer writes into this very record, so the two are made together.
    observer_ = std::make_unique<sim::MatchObserver>(*record_);
    handedOver_ = false;
  }
  observer_->AfterFrame(rt);
  if (handedOver_ || !gm->GameOverCanvas || !gm->GameOverCanvas->activeInHierarchy()) return;
  // Set before saving, so a failed save is not tried again on every later frame.
  handedOver_ = true;
  record_->finished = true;
  if (keeper_.Finished(*record_, seed_)) ++saved_;
}

}  // namespace store
