// What the window platform can draw and play, for the engine to hold scenes to.
#pragma once

#include "engine/asset_names.h"

namespace app {

// The painted pictures (procedural_textures.h) and synthesised clips (clip_synth.h).
engine::AssetNames PlatformAssetNames();

}  // namespace app
