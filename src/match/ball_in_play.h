// Where the ball in play stands and what it still has pending. The match
// controller owns one; the rules' flags say what a delivery did, this says only
// whether it is prepared, in flight or over, so that nothing of one ball outlives
// its reset.
#pragma once

#include <vector>

#include "engine/coroutine.h"

namespace engine {
class Behaviour;
}

class BallInPlay {
 public:
  // The computer's next ball is counted as it is prepared, before it is released.
  void Prepare() { stage_ = Stage::Prepared; }
  void Release() { stage_ = Stage::Live; }
  // The ball's one reset: a released ball has ended; one never released leaves nothing.
  void Reset() { stage_ = stage_ == Stage::Live ? Stage::Ended : Stage::None; }
  bool HasEnded() const { return stage_ == Stage::Ended; }
  // The innings' last ball has been bowled and ended. Innings closed by the overs when the
  // player bats have their last ball counted as it is prepared: it is still to be played,
  // unless a wicket has closed the innings first.
  bool LastBallOver(bool wicketFallen) const;

  // A timed sequence of the ball, of whichever component started it.
  void Add(engine::CoroutineHandle h);
  // Stops every pending sequence through `via` (any component: a handle names its
  // sequence whatever its owner). One that is running now finishes its step.
  void StopAll(engine::Behaviour& via);

 private:
  enum class Stage { None, Prepared, Live, Ended };
  Stage stage_ = Stage::None;
  std::vector<engine::CoroutineHandle> sequences_;
};
