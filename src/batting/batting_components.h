// Makes the batting components nameable in scene files.
#pragma once

#include "engine/registry.h"

void RegisterBattingComponents(engine::ComponentRegistry& registry);
