// Turns scaled frame time into a whole number of fixed physics steps. A pure
// piece so that a fake clock can test it.
#pragma once

namespace engine {

class FramePacer {
 public:
  explicit FramePacer(double fixedStep = 0.01) : fixedStep_(fixedStep) {}

  // Adds `scaledDt` and returns how many fixed steps are now due.
  // A time scale of 0 passes 0 here and also drops what was left over, so a
  // pause never releases a burst of steps on resume.
  int Advance(double scaledDt) {
    if (scaledDt <= 0) {
      accumulator_ = 0;
      return 0;
    }
    accumulator_ += scaledDt;
    int steps = 0;
    // The tolerance absorbs the rounding of summed float frame times.
    while (accumulator_ + 1e-6 >= fixedStep_) {
      accumulator_ -= fixedStep_;
      ++steps;
    }
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
  }

  double accumulator() const { return accumulator_; }

 private:
  double fixedStep_;
  double accumulator_ = 0;
};

}  // namespace engine
