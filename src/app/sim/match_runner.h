// Plays a run's matches, in this process or spread over worker processes, and
// hands each on in seed order as soon as it and every one before it are done.
// Workers are processes rather than threads: the game keeps class-wide state
// (the managers' `instance` and their static fields), one match at a time per
// process. Matches do not depend on one another, so any number of workers
// gives the same bytes.
#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include "app/sim/match_record.h"
#include "app/sim/match_summary.h"
#include "app/sim/sim_options.h"

namespace sim {

// One played match as the run's report needs it: its piece of the report and its figures,
// and its whole record when it was played in this process (a worker sends only the rest).
struct PlayedMatch {
  std::string report;
  MatchSummary figures;
  std::optional<MatchRecord> record;
};

// Plays match `index` of the run: seed options.seed + index.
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
