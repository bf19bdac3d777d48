/*
 * Once and Error both store through Debug; Once filters by its own set, which neither trimming nor
 * Clear empties.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

// A long headless run must not grow without bound.
constexpr size_t kMaxLines = 4096;

void Log::Debug(std::string_view line) {
  // Dropping 2048 lines at once spares shifting the vector on each call.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
  lines_.emplace_back(line);
  if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::Once(std::string_view line) {
  if (seen_.contains(line)) return;
  seen_.emplace(line);
  Debug(line);
}

void Log::Error(std::string_view line) {
  Debug(line);
  if (!echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
