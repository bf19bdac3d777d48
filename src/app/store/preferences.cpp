// The player's preferences: one row a choice, read back only when in range.
#include <sqlite3.h>
#include <charconv>
#include <cmath>

#include "app/store/store.h"

namespace store {
namespace {

// The whole text must be a number: "-12.5" passes, while "-12.5 dB" and "" give nothing.
// from_chars also accepts "inf" and "nan", hence the isfinite test.
std::optional<double> Number(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// Both bounds are allowed values; "7" for 0 to 5 gives nothing.
std::optional<int> Whole(const std::string& text, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
    return std::nullopt;
  return v;
}

}  // namespace

// A refused row leaves its own choice unset and does not touch the others. `notes` may be null,
// and refusals then go unreported.
Preferences Store::ReadPreferences(std::vector<std::string>* notes) const {
  Preferences p;
  Statement s(db_, "SELECT key, value FROM preferences ORDER BY key");
  while (s.Step()) {
    const std::string key = s.Text(0), value = s.Text(1);
    bool ok = true;
    if (key == "volume") {
      std::optional<double> v = Number(value);
      ok = v && *v >= -80 && *v <= 0;
      if (ok) p.volume = static_cast<float>(*v);
    } else if (key == "mode") {
      p.mode = Whole(value, 0, 5);
      ok = p.mode.has_value();
    } else if (key == "overs") {
      p.oversIndex = Whole(value, 0, 5);
      ok = p.oversIndex.has_value();
    } else if (key == "level") {
      p.level = Whole(value, 0, 2);
      ok = p.level.has_value();
    } else if (key == "side") {
      ok = value == "bat" || value == "bowl";
      if (ok) p.bat = value == "bat";
    }
    // Keys this version does not know were left by a newer one; they are kept.
    if (!ok && notes) {
      notes->push_back("records: preference '" + key + "' refused: '" + value +
                       "' is not a value it can take");
    }
  }
  return p;
}

// A choice that is unset writes no row, so its stored value stays. `error` must not be null.
bool Store::SavePreferences(const Preferences& p, std::string* error) {
  if (!writable_) {
    *error = readOnlyReason_;
    return false;
  }
  std::vector<std::pair<const char*, std::string>> rows;
  if (p.volume) {
    char text[32];
    // Gives the shortest text that reads back as the same float, with a point in every locale, as
    // Number expects.
    auto [end, ec] = std::to_chars(text, text + sizeof text, *p.volume);
    (void)ec;
    rows.emplace_back("volume", std::string(text, end));
  }
  if (p.mode) rows.emplace_back("mode", std::to_string(*p.mode));
  if (p.oversIndex) rows.emplace_back("overs", std::to_string(*p.oversIndex));
  if (p.level) rows.emplace_back("level", std::to_string(*p.level));
  if (p.bat) rows.emplace_back("side", *p.bat ? "bat" : "bowl");

  // Takes the write lock at once, so a busy database fails here, before any row is written. The
  // rows then change together or not at all.
  if (db_.Exec("BEGIN IMMEDIATE", error) != SQLITE_OK) return false;
  Statement put(db_, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
  for (const auto& [key, value] : rows) {
    // SQLite refuses new bindings on a statement that was stepped and not reset.
    put.Reset();
    put.Bind(1, key).Bind(2, value);
    if (put.Step(), put.rc() != SQLITE_DONE) {
      *error = db_.LastError();
      // The message is taken before this, because a rollback replaces the connection's last error.
      db_.Exec("ROLLBACK", nullptr);
      return false;
    }
  }
  if (db_.Exec("COMMIT", error) != SQLITE_OK) {
    // A commit that fails can leave the transaction open, and the next BEGIN would then fail.
    db_.Exec("ROLLBACK", nullptr);
    return false;
  }
  return true;
}

}  // namespace store
