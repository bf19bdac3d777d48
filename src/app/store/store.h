// The local store of finished matches and the player's preferences, on
// SQLite. It lies beside the match rules: the app saves a match once its
// result is shown and reads the record book for the menu; nothing in a frame
// of play touches it. Every trouble (a full disk, a read-only folder, a
// damaged or newer file) leaves a working store and one line saying what.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/match_record.h"
#include "app/store/record_book.h"
#include "app/store/sql.h"

namespace store {

// The file's name in the data folder.
constexpr const char* kFileName = "records.sqlite";

struct Preferences {
  std::optional<float> volume;    // the slider's value, -80 to 0
  std::optional<int> mode;        // 0 to 5
  std::optional<int> oversIndex;  // 0 to 5
  std::optional<int> level;       // 0 to 2
  std::optional<bool> bat;        // the side chosen after a won toss
  bool operator==(const Preferences&) const = default;
};

// What the match itself does not know.
struct MatchContext {
  std::string playedAt;  // UTC, "2026-12-25 17:49:02"
  std::optional<uint64_t> seed;
};

// A match that reached its result; practice and a match left half way are not.
bool IsResult(const sim::MatchRecord& m);

class Store {
 public:
  // Nothing kept past the run: tests, and the simulator unless it records.
  static Store InMemory();
  // The store in `dir` (made if missing). Never fails: trouble is a line in
  // `notes` and a store in memory, or one that is read but never written.
  static Store OpenIn(const std::filesystem::path& dir, std::vector<std::string>* notes);

  bool writable() const { return writable_; }
  const std::string& path() const { return path_; }

  // The whole match in one transaction, or nothing.
  bool SaveMatch(const sim::MatchRecord& m, const MatchContext& context, std::string* error);
  RecordBook ReadRecordBook(int recent = kRecentMatches) const;

  // Values out of range are left unset, each with a line in `notes`.
  Preferences ReadPreferences(std::vector<std::string>* notes) const;
  bool SavePreferences(const Preferences& p, std::string* error);

  // Pages read from or written to the cache since opening: a frame that
  // leaves it unchanged did not touch the store.
  int64_t pagesTouched() const;

 private:
  bool Migrate(std::string* error);

  Db db_;
  bool writable_ = true;
  std::string path_;  // ":memory:" for a store in memory
  // Why saving is refused, for a store opened only to be read.
  std::string readOnlyReason_;
};

}  // namespace store
