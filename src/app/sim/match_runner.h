// Plays a run's matches, in this process or spread over worker processes, and
// hands each on in seed order as soon as it and every one before it are done.
// Matches do not depend on one another, so any number of workers gives the same
// bytes.
#pragma once

#include <csignal>
#include <functional>
#include <string>

#include "app/sim/match_workers.h"
#include "app/sim/sim_options.h"

namespace sim {

// Plays match `index` of the run: seed options.seed + index, in its cell of a mix.
PlayedMatch PlayRunMatch(const SimOptions& options, int index);

struct RunEnd {
  int played = 0;
  bool interrupted = false;
  std::string error;  // a worker that failed; the matches before it were handed on
};

// `stop` is looked at between matches and while waiting for one: once it is set, nothing more
// is handed on. `jobs` 1 plays in this process; more fork that many workers.
RunEnd RunMatches(const SimOptions& options, int jobs,
                  const std::function<void(const PlayedMatch&)>& take,
                  const volatile std::sig_atomic_t& stop);

// The processors this process may run on.
int AvailableCores();

}  // namespace sim
