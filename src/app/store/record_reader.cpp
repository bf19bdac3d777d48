// Reads the record book: every match's figures for the bests and rates, the
// balls of the latest only. A row with a value no game could have written
// is refused and named, and the book is built from the others.
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "app/store/store.h"

namespace store {
namespace {

constexpr int kModes = 6;
constexpr int kLevels = 3;
// A stored ball's character must be exactly one of these six.
constexpr const char* kCharacters = "W.1246";

// One value with its allowed range, both ends included. `what` opens the message when the value is
// refused.
struct Check {
  const char* what;
  int64_t value;
  int64_t lo, hi;
};

// The first value out of its range, in words; empty when all are in range.
std::string FirstBad(std::initializer_list<Check> checks) {
  // Stops at the first bad value, so the order of the list decides what is reported. An overs of 0
  // with range 1 and up gives "overs 0 is below 1"; a runs of -3 with range 0 and up gives "runs
  // -3 is negative".
  for (const Check& c : checks) {
    if (c.value < c.lo) {
      return std::string(c.what) + " " + std::to_string(c.value) +
             (c.lo == 0 ? " is negative" : " is below " + std::to_string(c.lo));
    }
    if (c.value > c.hi) {
      return std::string(c.what) + " " + std::to_string(c.value) + " is above " +
             std::to_string(c.hi);
    }
  }
  return {};
}

// Ceiling for counts without a limit of their own. It fits an int, and so does six times it, which
// the count of balls faced needs.
constexpr int64_t kMany = 1'000'000;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // Splits at runs of white space, so an empty text gives no words at all.
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The words of a match, read for the latest only: the bests need none of them.
bool ReadDetails(const Db& db, MatchLine& m) {
  // Expects m.id and m.innings to be filled already by the passes over all matches.
  Statement match(db, R"sql(
SELECT played_at, seed, verdict, first_name, second_name FROM matches WHERE id = ?1)sql");
  match.Bind(1, m.id);
  if (!match.Step()) return false;
  m.playedAt = match.Text(0);
  if (!match.IsNull(1)) m.seed = match.Int(1);
  m.verdict = match.Text(2);
  m.firstName = match.Text(3);
  m.secondName = match.Text(4);
  Statement innings(db, "SELECT number, ended_by, strip FROM innings WHERE match_id = ?1");
  innings.Bind(1, m.id);
  while (innings.Step()) {
    // Paired by number, not by position: the query gives no order.
    for (InningsLine& in : m.innings) {
      if (in.number != innings.Int(0)) continue;
      in.endedBy = innings.Text(1);
      in.strip = innings.Text(2);
    }
  }
  // The loop ends on the last row and on a failure alike; only the result code tells them apart.
  return innings.rc() == SQLITE_DONE;
}

// Adds each ball to its innings. On false `m` may hold only some of its balls and must be dropped.
// The totals are made before this runs, so a match refused here still counts in the bests and
// rates and is only missing from the latest.
bool ReadBalls(const Db& db, MatchLine& m, std::vector<std::string>& refused) {
  Statement s(db, R"sql(
SELECT innings, over, ball, type, speed_kmh, free_hit, struck, fours, sixes, ran, wides,
  no_balls, wickets, dismissal, character, signals, runs_after, wickets_after, cut_short
FROM balls WHERE match_id = ?1 ORDER BY innings, seq)sql");
  s.Bind(1, m.id);
  int count = 0;
  while (s.Step()) {
    // Counts from 1 across both innings; it names the ball in a refusal and is compared with the
    // match's own count at the end.
    ++count;
    sim::BallRecord b;
    const int64_t number = s.Int(0);
    b.over = static_cast<int>(s.Int(1));
    b.ball = static_cast<int>(s.Int(2));
    b.type = s.Text(3);
    b.speedKmh = static_cast<float>(s.Real(4));
    b.freeHit = s.Int(5) != 0;
    b.struck = s.Int(6) != 0;
    b.fours = static_cast<int>(s.Int(7));
    b.sixes = static_cast<int>(s.Int(8));
    b.ran = static_cast<int>(s.Int(9));
    b.wides = static_cast<int>(s.Int(10));
    b.noBalls = static_cast<int>(s.Int(11));
    b.wickets = static_cast<int>(s.Int(12));
    b.dismissal = s.Text(13);
    b.character = s.Text(14);
    b.signals = Split(s.Text(15));
    b.runsAfter = static_cast<int>(s.Int(16));
    b.wicketsAfter = static_cast<int>(s.Int(17));
    b.cutShort = s.Int(18) != 0;
    // These fields describe a single delivery, hence the small ranges: at most one four, one six,
    // one wicket and two runs run.
    std::string bad = FirstBad({{"over", b.over, 0, kMany},
                                {"ball", b.ball, 0, 6},
                                {"fours", b.fours, 0, 1},
                                {"sixes", b.sixes, 0, 1},
                                {"runs run", b.ran, 0, 2},
                                {"wides", b.wides, 0, 1},
                                {"no-balls", b.noBalls, 0, 1},
                                {"wickets", b.wickets, 0, 1},
                                {"runs after", b.runsAfter, 0, kMany}});
    // The length is tested first, so character[0] is read only when there is one.
    if (bad.empty() && (b.character.size() != 1 ||
                        std::string_view(kCharacters).find(b.character[0]) == std::string::npos))
      bad = "character '" + b.character + "' is not one the scoreboard shows";
    auto in = std::find_if(m.innings.begin(), m.innings.end(),
                           [&](const InningsLine& l) { return l.number == number; });
    // Refusing a ball without an innings here is what makes `in` valid at the push below.
    if (bad.empty() && in == m.innings.end()) bad = "it belongs to no innings";
    if (!bad.empty()) {
      refused.push_back("records: match " + std::to_string(m.id) + " refused: ball " +
                        std::to_string(count) + ": " + bad);
      return false;
    }
    in->balls.push_back(std::move(b));
  }
  // Must come before the count is compared, or a failed read would be reported as missing balls.
  if (s.rc() != SQLITE_DONE) return false;
  // Lost rows would otherwise pass as a shorter match: 11 rows where the match says 12 is refused
  // as "it has 11 balls of 12".
  if (count != m.ballCount) {
    refused.push_back("records: match " + std::to_string(m.id) + " refused: it has " +
                      std::to_string(count) + " balls of " + std::to_string(m.ballCount));
    return false;
  }
  return true;
}

}  // namespace

// Works in passes: all matches, all innings, the totals, and last the words and balls of the
// newest `recent` matches. A `recent` of 0 or less lists none. If either of the first two passes
// fails, the book returns early with an error and no totals.
RecordBook Store::ReadRecordBook(int recent) const {
  RecordBook book;
  std::vector<MatchLine> matches;
  // Match id to place in `matches`. Places stay right while the vector grows, where pointers would
  // not.
  std::unordered_map<int64_t, size_t> byId;
  {
    Statement s(db_, R"sql(
SELECT id, mode, overs, level, role, won, first_runs, first_wickets, first_overs,
  second_runs, second_wickets, second_overs, ball_count
FROM matches ORDER BY id)sql");
    while (s.Step()) {
      MatchLine m;
      m.id = s.Int(0);
      // Kept in 64 bits until checked, so a huge value cannot wrap into the allowed range.
      const int64_t mode = s.Int(1), overs = s.Int(2), level = s.Int(3), won = s.Int(5);
      m.role = s.Text(4);
      const int64_t fr = s.Int(6), fw = s.Int(7), fo = s.Int(8);
      const int64_t sr = s.Int(9), sw = s.Int(10), so = s.Int(11), balls = s.Int(12);
      // Mode starts at 1, so a practice row, mode 0, is refused.
      std::string bad = FirstBad({{"mode", mode, 1, kModes - 1},
                                  {"overs", overs, 1, kMany},
                                  {"level", level, 0, kLevels - 1},
                                  {"won", won, 0, 1},
                                  {"first innings runs", fr, 0, kMany},
                                  {"first innings wickets", fw, 0, kMany},
                                  {"first innings overs", fo, 0, kMany},
                                  {"second innings runs", sr, 0, kMany},
                                  {"second innings wickets", sw, 0, kMany},
                                  {"second innings overs", so, 0, kMany},
                                  {"ball count", balls, 0, kMany}});
      if (bad.empty() && m.role != "bat" && m.role != "bowl")
        bad = "role '" + m.role + "' is neither bat nor bowl";
      if (!bad.empty()) {
        book.refused.push_back("records: match " + std::to_string(m.id) + " refused: " + bad);
        continue;
      }
      m.mode = static_cast<int>(mode);
      m.overs = static_cast<int>(overs);
      m.level = static_cast<int>(level);
      m.won = won != 0;
      m.firstRuns = static_cast<int>(fr);
      m.firstWickets = static_cast<int>(fw);
      m.firstOvers = static_cast<int>(fo);
      m.secondRuns = static_cast<int>(sr);
      m.secondWickets = static_cast<int>(sw);
      m.secondOvers = static_cast<int>(so);
      m.ballCount = static_cast<int>(balls);
      // Taken before the push, when the size is the place the match is about to get.
      byId[m.id] = matches.size();
      matches.push_back(std::move(m));
    }
    if (s.rc() != SQLITE_DONE) {
      book.error = "records: cannot read " + path_ + " (" + db_.LastError() + ")";
      return book;
    }
  }
  // A match with a bad innings is marked, not erased: erasing would shift the places held in byId.
  std::vector<bool> bad(matches.size(), false);
  {
    Statement s(db_, R"sql(
SELECT match_id, number, player_bats, target, runs, wickets, overs, balls_in_over,
  fours, sixes
FROM innings ORDER BY match_id, number)sql");
    while (s.Step()) {
      auto at = byId.find(s.Int(0));
      if (at == byId.end()) continue;  // its match was refused
      InningsLine in;
      in.number = static_cast<int>(s.Int(1));
      in.playerBats = s.Int(2) != 0;
      // No target is checked as 0, which passes, but in.target stays empty, so no innings gets a
      // false target of 0.
      const int64_t target = s.IsNull(3) ? 0 : s.Int(3);
      if (!s.IsNull(3)) in.target = static_cast<int>(target);
      const int64_t runs = s.Int(4), wickets = s.Int(5), overs = s.Int(6), inOver = s.Int(7);
      const int64_t fours = s.Int(8), sixes = s.Int(9);
      // Balls in the over may be -1; the count of balls faced below takes that as 0.
      std::string why = FirstBad({{"number", in.number, 1, 2},
                                  {"target", target, 0, kMany},
                                  {"runs", runs, 0, kMany},
                                  {"wickets", wickets, 0, kMany},
                                  {"overs", overs, 0, kMany},
                                  {"balls in the over", inOver, -1, 6},
                                  {"fours", fours, 0, kMany},
                                  {"sixes", sixes, 0, kMany}});
      if (!why.empty()) {
        // Two bad innings of one match are reported once.
        if (!bad[at->second]) {
          book.refused.push_back("records: match " + std::to_string(at->first) +
                                 " refused: innings " + std::to_string(in.number) + " " + why);
        }
        bad[at->second] = true;
        continue;
      }
      in.runs = static_cast<int>(runs);
      in.wickets = static_cast<int>(wickets);
      in.overs = static_cast<int>(overs);
      in.ballsInOver = static_cast<int>(inOver);
      in.fours = static_cast<int>(fours);
      in.sixes = static_cast<int>(sixes);
      // Rows come ordered by number, so a match's innings stand in that order too.
      matches[at->second].innings.push_back(std::move(in));
    }
    if (s.rc() != SQLITE_DONE) {
      book.error = "records: cannot read " + path_ + " (" + db_.LastError() + ")";
      return book;
    }
  }

  // Sorted maps give the book its order: by mode, then level, then "bat" before "bowl".
  std::map<std::pair<int, int>, BestEntry> best;
  std::map<std::tuple<int, int, std::string>, RateEntry> rates;
  for (size_t i = 0; i < matches.size(); ++i) {
    if (bad[i]) continue;
    const MatchLine& m = matches[i];
    ++book.matches;
    // The first match of a kind creates a zeroed entry; later ones write the same key fields
    // again.
    RateEntry& rate = rates[{m.mode, m.level, m.role}];
    rate.mode = m.mode;
    rate.level = m.level;
    rate.role = m.role;
    ++rate.played;
    rate.won += m.won ? 1 : 0;
    BestEntry& b = best[{m.mode, m.level}];
    b.mode = m.mode;
    b.level = m.level;
    for (const InningsLine& in : m.innings) {
      if (!in.playerBats) continue;
      // An innings of 0 still sets a best score, so a dash means the player has not batted.
      b.bestScore = std::max(b.bestScore.value_or(0), in.runs);
      // Counts the target, not the runs: 14 made chasing 12 in a won match is a chase of 12.
      if (in.target && in.runs >= *in.target && m.won)
        b.bestChase = std::max(b.bestChase.value_or(0), *in.target);
      book.fours += in.fours;
      book.sixes += in.sixes;
      // 2 overs and 3 balls are 15; 2 overs and -1 are 12.
      const int faced = 6 * in.overs + std::max(in.ballsInOver, 0);
      // Equal lengths go to the higher score, and a full tie stays with the lower match id.
      if (!book.longest || faced > book.longest->balls ||
          (faced == book.longest->balls && in.runs > book.longest->runs))
        book.longest = LongestInnings{m.id, faced, in.runs};
    }
  }
  for (auto& [key, entry] : best) book.best.push_back(entry);
  for (auto& [key, entry] : rates) book.rates.push_back(entry);

  // Walks back from the highest id; i-- > 0 stops at zero without wrapping the unsigned index.
  // Refused matches take no place, so older ones fill the list.
  for (size_t i = matches.size(); i-- > 0 && static_cast<int>(book.recent.size()) < recent;) {
    if (bad[i]) continue;
    // A copy, so a match that fails halfway is simply dropped. The details are read first, and
    // balls are not read without them.
    MatchLine m = matches[i];
    if (ReadDetails(db_, m) && ReadBalls(db_, m, book.refused)) book.recent.push_back(std::move(m));
  }
  return book;
}

}  // namespace store
