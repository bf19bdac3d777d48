/*
 * Judges from the ball's stage whether the last ball is over, and holds the handles of its pending
 * sequences so they stop together.
 */
#include "match/ball_in_play.h"

#include "engine/behaviour.h"

bool BallInPlay::LastBallOver(bool wicketFallen) const {
  if (stage_ == Stage::Live) return false;
  return stage_ != Stage::Prepared || wicketFallen;
}

void BallInPlay::Add(engine::CoroutineHandle h) {
  if (h) sequences_.push_back(h);
}

void BallInPlay::StopAll(engine::Behaviour& via) {
  for (engine::CoroutineHandle h : sequences_) via.StopCoroutine(h);
  sequences_.clear();
}
