/*
 * Plays the matches numbered 0 to options.matches - 1 and passes them to `take` in that order, in
 * a plain loop here or through PlayInWorkers. Both paths go through PlayRunMatch, which derives
 * the seed from the index.
 */
#include "app/sim/match_runner.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "app/sim/match_driver.h"
#include "app/sim/report.h"

namespace sim {

namespace {

PlayedMatch PlayOne(const SimOptions& options, int index) {
  MatchRecord m = PlayMatch(options, options.seed + static_cast<uint64_t>(index));
  PlayedMatch p;
  p.report = MatchReport(options, m, index == 0);
  // The report and the figures are both read from `m`, so the move into `record` has to come last.
  AddMatch(p.figures, m);
  p.record = std::move(m);
  return p;
}

}  // namespace

PlayedMatch PlayRunMatch(const SimOptions& options, int index) {
  if (!options.mix) return PlayOne(options, index);
  return PlayOne(WithMixCell(options, index), index);
}

RunEnd RunMatches(const SimOptions& options, int jobs,
                  const std::function<void(const PlayedMatch&)>& take,
                  const volatile std::sig_atomic_t& stop) {
  RunEnd end;
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs, even for a run of no
  // matches. Asking for 8 jobs with 3 matches gives 3.
  jobs = std::clamp(jobs, 1, std::max(options.matches, 1));
#ifdef __EMSCRIPTEN__
  jobs = 1;  // no second process to play in
#endif
  if (jobs > 1) {
    WorkersEnd w = PlayInWorkers(
        options.matches, jobs, [&](int index) { return PlayRunMatch(options, index); }, take, stop);
    end.played = w.played;
    end.interrupted = w.interrupted;
    // `lost` counts from 0 and the message from 1: lost 4 in a run seeded 100 reads "match 5 (seed
    // 104)".
    if (w.lost >= 0) {
      end.error = "the worker playing match " + std::to_string(w.lost + 1) + " (seed " +
                  std::to_string(options.seed + static_cast<uint64_t>(w.lost)) +
                  ") stopped: " + w.why;
    } else {
      end.error = w.why;
    }
    return end;
  }
  for (int i = 0; i < options.matches; ++i) {
    if (stop) {
      end.interrupted = true;
      break;
    }
    take(PlayRunMatch(options, i));
    ++end.played;
  }
  return end;
}

int AvailableCores() {
#ifdef __EMSCRIPTEN__
  return 1;  // no second process to play in: WebAssembly has no fork
#else
  cpu_set_t set;
  // The affinity mask comes first because it can be narrower than the processors online, which are
  // the fallback when the call fails.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
#endif
}

}  // namespace sim
