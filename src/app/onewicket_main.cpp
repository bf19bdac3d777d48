// One Wicket Cricket in a window: see app/platform/game_app.h, and
// `onewicket --help` for the command line.
#include <iostream>

#include "app/platform/app_options.h"
#include "app/platform/game_app.h"
#include "app/platform/game_registration.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  if (int status = app::ParseAppOptions(argc, argv, &options, std::cout, std::cerr); status >= 0)
    return status;
  return app::RunApp(options, app::RegisterGame);
}
