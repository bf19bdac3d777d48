#include "engine/asset_names.h"

#include <algorithm>

namespace engine {

namespace {

std::string Check(const std::optional<std::vector<std::string>>& known, std::string_view name,
                  const char* what) {
  if (!known || name.empty() || std::ranges::find(*known, name) != known->end()) return {};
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

}  // namespace engine
