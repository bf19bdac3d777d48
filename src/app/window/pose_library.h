// Reads the figures' poses file (assets/figures/poses.toml): the neutral
// pose, every clip's keyframes, each role's idle clip and the bindings from
// animator states and flags to clips. A broken file is refused whole, with
// the file, the table and the field that is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/window/pose.h"

namespace gfx {

// `fileName` only names the text in errors.
std::optional<PoseLibrary> ParsePoseLibrary(std::string_view text, const std::string& fileName,
                                            std::string* error);
std::optional<PoseLibrary> LoadPoseLibrary(const std::string& path, std::string* error);

}  // namespace gfx
