/*
 * Collects the texture, clip and mesh names into one engine::AssetNames, creating the picture and
 * clip lists with emplace() before filling them.
 */
#include "app/platform/asset_list.h"

#include "app/platform/clip_synth.h"
#include "app/platform/mesh_names.h"
#include "app/platform/procedural_textures.h"

namespace app {

engine::AssetNames PlatformAssetNames() {
  engine::AssetNames names;
  names.pictures.emplace();
  for (std::string_view n : NamedTextures()) names.pictures->emplace_back(n);
  names.clips.emplace();
  for (std::string_view n : ClipNames()) names.clips->emplace_back(n);
  names.meshes = MeshNames();
  return names;
}

}  // namespace app
