// The window game: a window (or an offscreen surface for --screenshot), the
// engine's loop at real frame time, the scene and its interface drawn each
// frame, SDL input fed to the engine and the engine's sounds played.
#pragma once

#include "app/platform/app_options.h"
#include "app/platform/game_registration.h"

namespace app {

// The process exit status: 0, or 1 with one message on stderr saying why
// the game could not run (no display, no assets, a refused scene...).
int RunApp(const AppOptions& options, const GameRegistration& registerGame);

}  // namespace app
