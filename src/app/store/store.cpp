/*
 * Opens the records file, decides whether it may be used, brings its schema up to date and writes
 * finished matches into it. OpenIn classifies the file through LookAt, then either goes on to
 * Migrate, reopens it for reading, moves it aside for a fresh one, or falls back to InMemory.
 * SaveMatch writes a match, its innings and its balls in one transaction, and refuses when the
 * store was opened just for reading. The reason for each fallback in OpenIn goes into the caller's
 * notes.
 */
#include "app/store/store.h"

#include <sqlite3.h>

#include <system_error>

#include "app/sim/ball_outcome.h"
#include "app/store/schema.h"

namespace store {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemory = ":memory:";

std::string Lost(const std::string& why) {
  return why + "; this run's matches will not be kept";
}

// Damaged or foreign: renamed beside, with its journal files, never deleted.
std::string MoveAside(const fs::path& file) {
  fs::path aside;
  // Takes the first free name: "records.sqlite.damaged", then "records.sqlite.damaged-2", and so
  // on, so earlier set-aside files are not overwritten.
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    std::error_code ec;
    if (!fs::exists(aside, ec)) break;
  }
  std::error_code ec;
  fs::rename(file, aside, ec);
  // The empty string tells OpenIn that the file is still in its place.
  if (ec) return {};
  // Left behind, these would lie beside the fresh database under the very names SQLite looks for.
  // Failing to move one does not undo the move of the main file.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path from = file, to = aside;
    from += suffix;
    to += suffix;
    std::error_code ignore;
    if (fs::exists(from, ignore)) fs::rename(from, to, ignore);
  }
  return aside.string();
}

// OpenIn acts on the verdict: kFresh and kOurs go on to Migrate, kNewer is opened for reading,
// kForeign and kDamaged are moved aside, and kUnreadable stays where it is.
enum class Found { kFresh, kOurs, kNewer, kForeign, kDamaged, kUnreadable };

// The default is kUnreadable, so a look that ends early without evidence against the file leaves
// it in place.
struct Look {
  Found found = Found::kUnreadable;
  int version = 0;
  std::string why;
};

Look LookAt(Db& db) {
  Look look;
  int rc = SQLITE_OK;
  std::optional<int64_t> id, version, tables;
  // Each query runs only if the one before it answered, so rc and LastError describe the first
  // failure, and an empty tables means that one of the three failed.
  if ((id = db.QueryInt("PRAGMA application_id", &rc)) &&
      (version = db.QueryInt("PRAGMA user_version", &rc)))
    tables = db.QueryInt("SELECT count(*) FROM sqlite_master", &rc);
  if (!tables) {
    look.why = db.LastError();
    // Only a file SQLite itself calls broken is moved: a lock, a full disk or
    // a missing permission says nothing against the file.
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) look.found = Found::kDamaged;
    return look;
  }
  look.version = static_cast<int>(*version);
  // A newly created file has id 0 and an empty schema. Id 0 with anything in sqlite_master belongs
  // to some other program and falls through to kForeign.
  if (*id == 0 && *tables == 0) {
    look.found = Found::kFresh;
  } else if (*id != kApplicationId) {
    look.found = Found::kForeign;
    look.why = "it is some other program's database";
  } else if (*version > kSchemaVersion) {
    look.found = Found::kNewer;
  } else {
    look.found = Found::kOurs;
  }
  return look;
}

// A read-only look that needs no shared-memory file beside it: a folder we
// may not write to cannot have one made.
std::string ReadOnlyUri(const std::string& path, bool immutable) {
  std::string uri = "file:";
  for (char c : path) {
    // These three have a meaning of their own in a URI, so they are written as percent escapes:
    // '#' is 0x23, its halves 2 and 3 pick the digits, and "%23" comes out.
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 15];
    } else {
      uri += c;
    }
  }
  // With immutable=1 SQLite takes the file as unchanging and skips locking, which is why OpenIn
  // tries plain mode=ro first.
  return uri + (immutable ? "?immutable=1" : "?mode=ro");
}

// A plain int would be ambiguous between the int64_t and double overloads of Bind.
int64_t I(int v) {
  return v;
}

std::string Joined(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (const std::string& p : parts) {
    // The test is on the text so far, so empty parts at the front leave no separator. The result
    // panel starts with the verdict, which IsResult requires to be non-empty, so later empty lines
    // keep their places.
    if (!out.empty()) out += sep;
    out += p;
  }
  return out;
}

}  // namespace

// The order matters: result is checked before it is dereferenced. SaveMatch relies on this test
// before it reads *m.result.
bool IsResult(const sim::MatchRecord& m) {
  return m.finished && m.mode != 0 && m.result.has_value() && !m.result->verdict.empty();
}

Store Store::InMemory() {
  Store s;
  s.path_ = kMemory;
  std::string error;
  s.db_.Open(kMemory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
  // SQLite keeps this setting per connection, so OpenIn has to switch it on for its own as well.
  s.db_.Exec("PRAGMA foreign_keys = ON", nullptr);
  s.Migrate(&error);
  return s;
}

Store Store::OpenIn(const fs::path& dir, std::vector<std::string>* notes) {
  auto note = [notes](const std::string& line) {
    if (notes) notes->push_back("records: " + line);
  };
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    note(Lost("cannot make the folder " + dir.string() + " (" + ec.message() + ")"));
    return InMemory();
  }
  const fs::path file = dir / kFileName;
  Store s;
  s.path_ = file.string();
  std::string error;
  // Reopens the file for reading, which first closes whatever connection s held. It accepts kOurs
  // and kNewer, records why saving is refused, and returns before Migrate could run. On false the
  // callers give up s and use a store in memory.
  auto readOnly = [&](const std::string& reason) {
    for (bool immutable : {false, true}) {
      if (s.db_.Open(ReadOnlyUri(s.path_, immutable), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                     &error) != SQLITE_OK)
        continue;
      Found found = LookAt(s.db_).found;
      if (found == Found::kOurs || found == Found::kNewer) {
        s.writable_ = false;
        s.readOnlyReason_ = reason;
        note(Lost(reason + "; its records are shown as they are"));
        return true;
      }
    }
    return false;
  };
  // The first round may move a bad file aside, and the second then creates a new one at the same
  // path. If that is bad too, aside stays empty and the store goes to memory, so the loop ends by
  // break or return, not by its count.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int rc = s.db_.Open(s.path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
    // SQLite opens a file it may not write to for reading only.
    if (rc != SQLITE_OK || sqlite3_db_readonly(s.db_.get(), "main") == 1) {
      if (readOnly(s.path_ + " cannot be written")) return s;
      note(Lost("cannot open " + s.path_ + " (" + (rc ? error : "it cannot be written") + ")"));
      return InMemory();
    }
    Look look = LookAt(s.db_);
    if (look.found == Found::kNewer) {
      std::string reason = s.path_ + " was written by a newer version of the game (schema " +
                           std::to_string(look.version) + ", this one knows up to " +
                           std::to_string(kSchemaVersion) + "): it is read but never changed";
      if (readOnly(reason)) return s;
      note(Lost(reason));
      return InMemory();
    }
    if (look.found == Found::kFresh || look.found == Found::kOurs) break;
    // The connection must let go of the file before MoveAside renames it.
    s.db_.Close();
    if (look.found == Found::kUnreadable) {
      if (readOnly(s.path_ + " cannot be written (" + look.why + ")")) return s;
      note(Lost("cannot read " + s.path_ + " (" + look.why + ")"));
      return InMemory();
    }
    std::string aside = attempt == 0 ? MoveAside(file) : std::string();
    if (aside.empty()) {
      note(Lost(s.path_ + " is not a records store (" + look.why + ") and cannot be moved aside"));
      return InMemory();
    }
    note(s.path_ + " is not a records store (" + look.why + "): moved aside to " + aside +
         " and a fresh one started");
  }
  // Write-ahead logging: a save interrupted at any point leaves the last whole state.
  if (s.db_.Exec("PRAGMA journal_mode = WAL", &error) != SQLITE_OK ||
      s.db_.Exec("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON", &error) != SQLITE_OK ||
      !s.Migrate(&error)) {
    // Dropping s closes the connection but leaves the file where it is, with any migration steps
    // already committed.
    note(Lost("cannot prepare " + s.path_ + " (" + error + ")"));
    return InMemory();
  }
  return s;
}

int64_t Store::pagesTouched() const {
  int64_t total = 0;
  for (int what :
       {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS, SQLITE_DBSTATUS_CACHE_WRITE}) {
    int now = 0, high = 0;
    // The last argument, 0, leaves the counters running, so the sum grows over the connection's
    // life and two readings can be compared.
    sqlite3_db_status(db_.get(), what, &now, &high, 0);
    total += now;
  }
  return total;
}

// Steps commit one by one. If step 2 fails on an empty file, step 1 stays, user_version reads 1,
// and the next open resumes at step 2.
bool Store::Migrate(std::string* error) {
  std::optional<int64_t> at = db_.QueryInt("PRAGMA user_version");
  if (!at) {
    *error = db_.LastError();
    return false;
  }
  for (const Migration& m : kMigrations) {
    if (m.version <= *at) continue;
    // IMMEDIATE takes the write lock at the start, so a wait for another process happens here and
    // not halfway through the step.
    if (db_.Exec("BEGIN IMMEDIATE", error) != SQLITE_OK) return false;
    if (db_.Exec(m.sql, error) != SQLITE_OK) {
      // The null keeps the step's own message in error. The version number goes back along with
      // the tables.
      db_.Exec("ROLLBACK", nullptr);
      return false;
    }
    if (db_.Exec("COMMIT", error) != SQLITE_OK) {
      // A failed COMMIT can leave the transaction open, and a later BEGIN on this connection would
      // then fail.
      db_.Exec("ROLLBACK", nullptr);
      return false;
    }
  }
  return true;
}

// Checks come first, then the match row, then each innings followed by its balls. The match row
// must lead because the others refer to its id and foreign keys are enforced.
bool Store::SaveMatch(const sim::MatchRecord& m, const MatchContext& context, std::string* error) {
  if (!writable_) {
    *error = readOnlyReason_;
    return false;
  }
  if (!IsResult(m)) {
    *error = "the match did not reach its result";
    return false;
  }
  const sim::ResultTexts& r = *m.result;
  int ballCount = 0;
  // Equals the number of rows the loops below insert into balls: innings of 6 and 8 balls give 14.
  for (const sim::InningsRecord& in : m.innings) ballCount += static_cast<int>(in.balls.size());
  // An empty answer is stored as 0, the same as a loss, because the column does not take NULL.
  std::optional<bool> won = sim::PlayerWon(m);
  std::vector<std::string> resultLines{r.verdict,       r.firstName,  r.firstScore,  r.firstOvers,
                                       r.firstWickets,  r.secondName, r.secondScore, r.secondOvers,
                                       r.secondWickets, r.summary};

  if (db_.Exec("BEGIN IMMEDIATE", error) != SQLITE_OK) return false;
  // The message is read before ROLLBACK, which would replace it on the connection.
  auto fail = [&] {
    *error = db_.LastError();
    db_.Exec("ROLLBACK", nullptr);
    return false;
  };
  Statement match(db_, R"sql(
INSERT INTO matches(played_at, mode, overs, level, role, seed, won, verdict, result,
  first_name, first_runs, first_wickets, first_overs,
  second_name, second_runs, second_wickets, second_overs, ball_count)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18))sql");
  std::optional<int64_t> seed;
  // SQLite integers are signed, so a seed above the int64_t range is stored as a negative number:
  // 2^64 - 1 becomes -1, and casting back to uint64_t restores it. No seed is stored as NULL.
  if (context.seed) seed = static_cast<int64_t>(*context.seed);
  // The figures are taken from the panel's texts through FigureOf; one that yields no number is
  // stored as 0.
  match.Bind(1, context.playedAt)
      .Bind(2, I(m.mode))
      .Bind(3, I(m.oversPerInnings))
      .Bind(4, I(m.difficulty))
      .Bind(5, m.playerBatsFirst ? "bat" : "bowl")
      .Bind(6, seed)
      .Bind(7, I(won.value_or(false) ? 1 : 0))
      .Bind(8, r.verdict)
      .Bind(9, Joined(resultLines, "\n"))
      .Bind(10, r.firstName)
      .Bind(11, I(sim::FigureOf(r.firstScore).value_or(0)))
      .Bind(12, I(sim::FigureOf(r.firstWickets).value_or(0)))
      .Bind(13, I(sim::FigureOf(r.firstOvers).value_or(0)))
      .Bind(14, r.secondName)
      .Bind(15, I(sim::FigureOf(r.secondScore).value_or(0)))
      .Bind(16, I(sim::FigureOf(r.secondWickets).value_or(0)))
      .Bind(17, I(sim::FigureOf(r.secondOvers).value_or(0)))
      .Bind(18, I(ballCount));
  // An INSERT returns no row, so Step is false on success and on failure alike, and rc() has to
  // decide.
  if (match.Step(), match.rc() != SQLITE_DONE) return fail();
  // The table's id is SQLite's rowid, so this is the key the innings and ball rows need.
  const int64_t id = sqlite3_last_insert_rowid(db_.get());

  Statement innings(db_, R"sql(
INSERT INTO innings(match_id, number, player_bats, target, runs, wickets, overs, balls_in_over,
  fours, sixes, running, wides, no_balls, ended_by, strip)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15))sql");
  Statement ball(db_, R"sql(
INSERT INTO balls(match_id, innings, seq, over, ball, type, speed_kmh, free_hit, struck,
  fours, sixes, ran, wides, no_balls, wickets, dismissal, character, signals,
  runs_after, wickets_after, cut_short)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18,
  ?19, ?20, ?21))sql");
  for (size_t n = 0; n < m.innings.size(); ++n) {
    const sim::InningsRecord& in = m.innings[n];
    // Innings count from 1 but seq below counts from 0, so the third ball of the first innings has
    // the key (id, 1, 2).
    const int64_t number = static_cast<int64_t>(n + 1);
    std::string strip;
    for (const sim::BallRecord& b : in.balls) strip += b.character;
    std::optional<int64_t> target;
    if (in.target) target = *in.target;
    // Both statements are prepared once and reused for each row; resetting one that has not run
    // yet does no harm.
    innings.Reset();
    innings.Bind(1, id)
        .Bind(2, number)
        .Bind(3, I(in.playerBats))
        .Bind(4, target)
        .Bind(5, I(in.runs))
        .Bind(6, I(in.wickets))
        .Bind(7, I(in.overs))
        .Bind(8, I(in.ballsInOver))
        .Bind(9, I(in.fours))
        .Bind(10, I(in.sixes))
        .Bind(11, I(in.running))
        .Bind(12, I(in.wides))
        .Bind(13, I(in.noBalls))
        .Bind(14, in.endedBy)
        .Bind(15, strip);
    if (innings.Step(), innings.rc() != SQLITE_DONE) return fail();
    for (size_t k = 0; k < in.balls.size(); ++k) {
      const sim::BallRecord& b = in.balls[k];
      ball.Reset();
      ball.Bind(1, id)
          .Bind(2, number)
          .Bind(3, static_cast<int64_t>(k))
          .Bind(4, I(b.over))
          .Bind(5, I(b.ball))
          .Bind(6, b.type)
          .Bind(7, static_cast<double>(b.speedKmh))
          .Bind(8, I(b.freeHit))
          .Bind(9, I(b.struck))
          .Bind(10, I(b.fours))
          .Bind(11, I(b.sixes))
          .Bind(12, I(b.ran))
          .Bind(13, I(b.wides))
          .Bind(14, I(b.noBalls))
          .Bind(15, I(b.wickets))
          .Bind(16, b.dismissal)
          .Bind(17, b.character)
          .Bind(18, Joined(b.signals, " "))
          .Bind(19, I(b.runsAfter))
          .Bind(20, I(b.wicketsAfter))
          .Bind(21, I(b.cutShort));
      if (ball.Step(), ball.rc() != SQLITE_DONE) return fail();
    }
  }
  // Until this succeeds no row of the match is kept, so an early return through fail leaves the
  // store as it was.
  if (db_.Exec("COMMIT", error) != SQLITE_OK) {
    db_.Exec("ROLLBACK", nullptr);
    return false;
  }
  return true;
}

}  // namespace store
