// Writes down the match played in the window, as the simulator's observer
// does, and hands it to the keeper in the frame its result panel appears. A
// match left for the menu before then is dropped. Reading the match after a
// frame is all it does while play goes on: the store is touched once, after
// the last ball.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/sim/match_observer.h"
#include "app/store/match_keeper.h"

namespace engine {
class Runtime;
}

namespace store {

class MatchRecorder {
 public:
  MatchRecorder(MatchKeeper& keeper, std::optional<uint64_t> seed) : keeper_(keeper), seed_(seed) {}

  void AfterFrame(engine::Runtime& rt);
  // Matches handed to the keeper and saved.
  int saved() const { return saved_; }

 private:
  MatchKeeper& keeper_;
  std::optional<uint64_t> seed_;
  std::unique_ptr<sim::MatchRecord> record_;
  std::unique_ptr<sim::MatchObserver> observer_;
  bool handedOver_ = false;
  int lastLoad_ = -1;
  int saved_ = 0;
};

}  // namespace store
