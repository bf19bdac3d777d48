// The app's one door to the store: it opens it, saves each match that reached
// its result, and says each kind of trouble once, in one line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/store/store.h"

namespace store {

class MatchKeeper {
 public:
  MatchKeeper(const std::filesystem::path& dir, std::ostream& say);
  MatchKeeper(Store store, std::ostream& say) : store_(std::move(store)), say_(say) {}

  // Saves `m` when it is a result; false when it was not saved.
  bool Finished(const sim::MatchRecord& m, std::optional<uint64_t> seed);
  void Say(const std::string& line);

  Store& store() { return store_; }

 private:
  Store store_;
  std::ostream& say_;
  std::string lastLine_;
};

// Now, in UTC: "2026-12-25 17:49:02".
std::string NowUtc();

}  // namespace store
