// How many innings each game mode plays and where its target comes from.
#pragma once

#include "menu/menu_modes.h"

namespace innings {

// One real innings; the other side's is simulated when it ends.
inline bool SimulatesReply(int mode) {
  return mode == menu::kQuickInningsMode || mode == menu::kOneInningsMode;
}

// One innings against a target generated when the match starts.
inline bool GeneratesTarget(int mode) {
  return mode == menu::kChaseMode || mode == menu::kDefendMode;
}

// Two real innings. The menu sets CompleteMatch with this mode; the mode alone
// decides here, so that a flag cleared by mistake can never leave the first
// innings without an end.
inline bool PlaysTwoInnings(int mode) {
  return mode == menu::kCompleteMatchMode;
}

}  // namespace innings
