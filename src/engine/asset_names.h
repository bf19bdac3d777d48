// The pictures, sound clips and meshes the platform can give a scene. A platform that
// draws and plays fills these lists, and a scene naming anything else is
// refused at load; left unset (the headless simulator), any name goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AssetNames {
  std::optional<std::vector<std::string>> pictures;  // Image sprites and Sprite fields
  std::optional<std::vector<std::string>> clips;     // AudioSource clips
  std::optional<std::vector<std::string>> meshes;    // MeshRenderer meshes; case does not matter

  // "" when the name is known (or nothing is listed), else why it is refused.
  std::string CheckPicture(std::string_view name) const;
  std::string CheckClip(std::string_view name) const;
  std::string CheckMesh(std::string_view name) const;
};

}  // namespace engine
