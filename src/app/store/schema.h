// The store's tables, as the steps that built them: a store at version N has
// had steps 1..N applied, each in its own transaction, and never loses a row
// on the way up.
#pragma once

#include <array>
#include <cstdint>

namespace store {

struct Migration {
  int version;
  const char* sql;
};

// Marks a file as ours: anything else found in the store's place is foreign.
constexpr int32_t kApplicationId = 0x4F574331;  // "OWC1"

extern const std::array<Migration, 2> kMigrations;
constexpr int kSchemaVersion = 2;

}  // namespace store
