// Starting in the match without the menu: the settings the menu would have
// written, put into MainMenu's class-wide fields directly.
#pragma once

#include "app/platform/app_options.h"

namespace app {

void ApplyMatchPreset(const MatchPreset& preset);

}  // namespace app
