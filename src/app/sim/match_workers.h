// The worker processes behind `--jobs`: each takes the next match nobody has taken yet, plays
// it and sends it back; the parent hands the matches on strictly in index order. Workers are
// processes rather than threads: the game keeps class-wide state (the managers' `instance`
// and their static fields), one match at a time per process.
//
// Memory stays flat whatever the number of matches: a worker takes a match only while it is
// fewer than `WorkersWindow(jobs)` ahead of the one being handed on, so the parent never holds
// more than that many played matches waiting for an earlier one.
#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include "app/sim/match_record.h"
#include "app/sim/match_summary.h"

namespace sim {

// One played match as the run's report needs it: its piece of the report and its figures,
// and its whole record when it was played in this process (a worker sends only the rest).
struct PlayedMatch {
  std::string report;
  MatchSummary figures;
  std::optional<MatchRecord> record;
};

struct WorkersEnd {
  int played = 0;  // handed on: matches 0 to played - 1
  bool interrupted = false;
  // A failed run: the match the failed worker was playing (-1 when the workers could not be
  // started) and what went wrong. The matches before it were handed on.
  int lost = -1;
  std::string why;
};

// How many matches may be taken beyond the one being handed on.
int WorkersWindow(int jobs);

// Plays matches 0 to count - 1 with `play` in `jobs` forked workers and hands each to `take`
// in index order. `stop` is looked at while waiting and before each match is handed on: once
// it is set, nothing more is. SIGINT is held back but while waiting (so that it cannot fall
// between the look and the wait), and one held back ends the handing on as `stop` does.
WorkersEnd PlayInWorkers(int count, int jobs, const std::function<PlayedMatch(int)>& play,
                         const std::function<void(const PlayedMatch&)>& take,
                         const volatile std::sig_atomic_t& stop);

}  // namespace sim
