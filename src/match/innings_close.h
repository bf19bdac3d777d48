// The end of an innings is seen on every frame from its last ball on, but each of
// its sequences starts once per load of the match scene: the innings end (to the
// result) and, in a complete match, the break before the second innings.
#pragma once

#include <utility>

class InningsClose {
 public:
  // True only the first time each is asked for.
  bool StartEnd() { return !std::exchange(endStarted_, true); }
  bool StartBreak() { return !std::exchange(breakStarted_, true); }

 private:
  bool endStarted_ = false;
  bool breakStarted_ = false;
};
