// Makes the game's components nameable in scene files.
#pragma once

#include "engine/registry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry);
