// Files written whole or not at all: the bytes go to a new file beside the
// target, which is renamed over it only once every byte is on the disk. A
// full disk or a crash leaves the earlier file as it was (or none), never a
// torn one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// False with the reason in `error` (when given); the target is then untouched.
bool WriteFileWhole(const std::string& path, std::span<const uint8_t> bytes, std::string* error);

}  // namespace engine
