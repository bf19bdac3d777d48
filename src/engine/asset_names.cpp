/*
 * Checks the asset names a scene uses against the lists a platform gave, and words the refusal.
 * All three kinds go through Check, which returns an empty string for acceptance; only meshes are
 * compared without regard to case.
 */
#include "engine/asset_names.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

char LowerChar(char c) {
  return char(std::tolower(static_cast<unsigned char>(c)));
}

std::string Check(const std::optional<std::vector<std::string>>& known, std::string_view name,
                  const char* what, bool ignoreCase = false) {
  // An unset list accepts any name, but a list that is set and empty refuses every name except the
  // empty one.
  if (!known || name.empty()) return {};
  for (const std::string& k : *known) {
    const std::string_view known = k;
    if (ignoreCase ? std::ranges::equal(known, name, {}, LowerChar, LowerChar) : known == name)
      return {};
  }
  std::string list;
  for (const std::string& k : *known) list += (list.empty() ? "" : ", ") + k;
  return "no " + std::string(what) + " named '" + std::string(name) + "' (known: " + list + ")";
}

}  // namespace

std::string AssetNames::CheckPicture(std::string_view name) const {
  return Check(pictures, name, "picture");
}

std::string AssetNames::CheckClip(std::string_view name) const {
  return Check(clips, name, "sound clip");
}

std::string AssetNames::CheckMesh(std::string_view name) const {
  return Check(meshes, name, "mesh", true);
}

}  // namespace engine
