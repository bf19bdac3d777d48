/*
 * Shows Msg from a coroutine, so the wait spans frames without holding up the caller.
 */
#include "batting/batting_ball_delay_manager.h"

#include "engine/object.h"

void BattingBallDelayManager::Fields(engine::FieldSet<BattingBallDelayManager>& f) {
  // Required because ShowMessage uses Msg without a null test.
  f.Required("Msg", &BattingBallDelayManager::Msg);
}

namespace {
constexpr float kMessageSeconds = 3;
}

void BattingBallDelayManager::DealyManager() {
  StartCoroutine(ShowMessage());
}

engine::Coroutine BattingBallDelayManager::ShowMessage() {
  Msg->SetActive(true);
  co_await engine::WaitForSeconds{kMessageSeconds};
  Msg->SetActive(false);
}
