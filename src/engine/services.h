// The outside services the game calls: analytics and store links, and the
// sound and interface systems the platform plugs into.
#pragma once

#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/store_link.h"

namespace engine {

struct Services {
  Analytics analytics;
  StoreLink storeLink;
  AudioSystem audio;
};

}  // namespace engine
