/*
 * Puts a RecordBook into words for the Records screen and for a terminal, and into one JSON
 * document. It works on plain values and never goes back to the store. The terminal text is built
 * from the same summary lines and match titles as the screen, so a change of wording shows in
 * both. The JSON is written on its own path: modes and levels stay numbers there, and only the
 * description of a ball is shared with the scorecard.
 */
#include "app/store/record_book_text.h"

#include <array>
#include <cstdio>

#include "app/sim/ball_outcome.h"
#include "app/sim/json_writer.h"

namespace store {
namespace {

// Adding half the divisor rounds to the nearest percent in whole numbers: 2 won of 3 is (200 + 1)
// / 3 = 67%. With none played there is nothing to divide by, hence the dash.
std::string Percent(int won, int played) {
  return played ? std::to_string((won * 100 + played / 2) / played) + "%" : "-";
}

std::string Figures(int runs, int wickets) {
  return std::to_string(runs) + "-" + std::to_string(wickets);
}

// "2026-12-25 17:49:02" to "2026-12-25 17:49": the seconds say nothing to a player.
std::string Minutes(const std::string& at) {
  // The first 16 characters reach to the minutes; a shorter text is returned as it is.
  return at.size() >= 16 ? at.substr(0, 16) : at;
}

// The digit after the point counts balls, not tenths: 20 balls are "3.2 overs".
std::string Faced(int balls) {
  return std::to_string(balls / 6) + "." + std::to_string(balls % 6) + " overs";
}

}  // namespace

const char* ModeName(int mode) {
  // Indexed by mode number, so the order must stay that of the --mode option: 0 practice to 5 full
  // match.
  static constexpr std::array<const char*, 6> kNames{"Practice", "Quick Innings", "One Innings",
                                                     "Chase",    "Defend",        "Full Match"};
  return mode >= 0 && mode < 6 ? kNames[mode] : "?";
}

std::vector<std::string> SummaryLines(const RecordBook& book) {
  std::vector<std::string> lines;
  // Refused matches are not counted, so this line also appears when every stored match was
  // refused.
  if (book.matches == 0) {
    lines.push_back("No finished matches yet.");
    return lines;
  }
  lines.push_back(std::to_string(book.matches) + (book.matches == 1 ? " match" : " matches") +
                  ", " + std::to_string(book.fours) + " fours, " + std::to_string(book.sixes) +
                  " sixes");
  if (book.longest) {
    lines.push_back("Longest innings: " + Faced(book.longest->balls) + ", " +
                    std::to_string(book.longest->runs) + " runs (match " +
                    std::to_string(book.longest->matchId) + ")");
  }
  lines.push_back("By mode and level: best score, highest chase, won:");
  // Each mode and level gives two lines, the bests and then the win rates. For 3 of 4 won batting
  // and 1 of 2 bowling the second reads "won bat 3/4 (75%), bowl 1/2 (50%)".
  for (const BestEntry& b : book.best) {
    lines.push_back("  " + std::string(ModeName(b.mode)) + ", " + sim::DifficultyName(b.level) +
                    ": best " + (b.bestScore ? std::to_string(*b.bestScore) : "-") + ", chase " +
                    (b.bestChase ? std::to_string(*b.bestChase) : "-"));
    std::string line = "     won";
    // A space before the first role, a comma before the next.
    const char* sep = " ";
    for (const RateEntry& r : book.rates) {
      if (r.mode != b.mode || r.level != b.level) continue;
      line += sep + r.role + " " + std::to_string(r.won) + "/" + std::to_string(r.played) + " (" +
              Percent(r.won, r.played) + ")";
      sep = ", ";
    }
    lines.push_back(line);
  }
  return lines;
}

// Holds one line break, between the heading and the date; RecordBookText looks for it.
std::string MatchTitle(const MatchLine& m) {
  return std::string(ModeName(m.mode)) + ", " + std::to_string(m.overs) +
         (m.overs == 1 ? " over, " : " overs, ") + sim::DifficultyName(m.level) + ", " + m.role +
         ": " + (m.won ? "WON" : "lost") + "\n" + Minutes(m.playedAt) + "   " +
         Figures(m.firstRuns, m.firstWickets) + " v " + Figures(m.secondRuns, m.secondWickets);
}

std::vector<std::string> ScorecardLines(const MatchLine& m) {
  std::vector<std::string> lines;
  lines.push_back(m.firstName + " " + Figures(m.firstRuns, m.firstWickets) + " (" +
                  std::to_string(m.firstOvers) + " ov), " + m.secondName + " " +
                  Figures(m.secondRuns, m.secondWickets) + " (" + std::to_string(m.secondOvers) +
                  " ov):" + m.verdict);
  for (const InningsLine& in : m.innings) {
    lines.push_back("Innings " + std::to_string(in.number) + ", " +
                    (in.playerBats ? "you bat" : "you bowl") + ": " + Figures(in.runs, in.wickets) +
                    "  " + in.strip);
    // Balls are loaded for the latest matches only; for others this adds nothing.
    for (const sim::BallRecord& b : in.balls) {
      char head[48];
      // Short type names are padded to 9 characters so that the speeds line up. A very long one is
      // cut at the buffer's end, not written past it.
      std::snprintf(head, sizeof head, "  %d.%d %-9s %3.0f km/h  ", b.over, b.ball, b.type.c_str(),
                    static_cast<double>(b.speedKmh));
      lines.push_back(head + sim::DescribeBall(b, false) + "  " + b.character + "  " +
                      Figures(b.runsAfter, b.wicketsAfter));
    }
  }
  return lines;
}

// Refusals come before the summary. book.error is not part of this text, so a caller has to look
// at it separately.
std::string RecordBookText(const RecordBook& book) {
  std::string out;
  for (const std::string& line : book.refused) out += line + "\n";
  for (const std::string& line : SummaryLines(book)) out += line + "\n";
  if (!book.recent.empty()) out += "Last matches:\n";
  for (const MatchLine& m : book.recent) {
    std::string title = MatchTitle(m);
    // Each match takes one row here, so the title's line break becomes two spaces. Without a break
    // in the title, replace would throw.
    title.replace(title.find('\n'), 1, "  ");
    out += "  #" + std::to_string(m.id) + " " + title + "\n";
    for (const InningsLine& in : m.innings) out += "     " + in.strip + "\n";
  }
  return out;
}

namespace {

// One row of the result panel: a side's name and its innings' figures.
void ResultRowJson(sim::JsonWriter& j, const char* key, const std::string& name, int runs,
                   int wickets, int overs) {
  j.Key(key);
  j.BeginObject(true);
  j.Key("name");
  j.String(name);
  j.Key("runs");
  j.Int(runs);
  j.Key("wickets");
  j.Int(wickets);
  j.Key("overs");
  j.Int(overs);
  j.EndObject();
}

}  // namespace

// A value that is not there is written as null, never left out, so a reader finds the same keys in
// every entry. "best" and "winRates" are separate lists, joined by mode and level.
std::string RecordBookJson(const RecordBook& book) {
  sim::JsonWriter j;
  j.BeginObject();
  j.Key("matches");
  j.Int(book.matches);
  j.Key("fours");
  j.Int(book.fours);
  j.Key("sixes");
  j.Int(book.sixes);
  j.Key("longestInnings");
  if (book.longest) {
    j.BeginObject(true);
    j.Key("match");
    j.Int(book.longest->matchId);
    j.Key("balls");
    j.Int(book.longest->balls);
    j.Key("runs");
    j.Int(book.longest->runs);
    j.EndObject();
  } else {
    j.Null();
  }
  // Writes the key in both cases, since a value must follow each key.
  auto optional = [&j](const char* key, const std::optional<int>& v) {
    j.Key(key);
    if (v) {
      j.Int(*v);
    } else {
      j.Null();
    }
  };
  j.Key("best");
  j.BeginArray();
  for (const BestEntry& b : book.best) {
    j.BeginObject(true);
    j.Key("mode");
    j.Int(b.mode);
    j.Key("level");
    j.Int(b.level);
    optional("bestScore", b.bestScore);
    optional("highestChase", b.bestChase);
    j.EndObject();
  }
  j.EndArray();
  j.Key("winRates");
  j.BeginArray();
  for (const RateEntry& r : book.rates) {
    j.BeginObject(true);
    j.Key("mode");
    j.Int(r.mode);
    j.Key("level");
    j.Int(r.level);
    j.Key("role");
    j.String(r.role);
    j.Key("played");
    j.Int(r.played);
    j.Key("won");
    j.Int(r.won);
    j.EndObject();
  }
  j.EndArray();
  j.Key("recent");
  j.BeginArray();
  for (const MatchLine& m : book.recent) {
    j.BeginObject();
    j.Key("id");
    j.Int(m.id);
    j.Key("playedAt");
    j.String(m.playedAt);
    j.Key("mode");
    j.Int(m.mode);
    j.Key("overs");
    j.Int(m.overs);
    j.Key("level");
    j.Int(m.level);
    j.Key("role");
    j.String(m.role);
    j.Key("seed");
    // Spelled out because the helper above takes optional<int>: a 64-bit seed would convert to it
    // silently and lose its upper bits.
    if (m.seed) {
      j.Int(*m.seed);
    } else {
      j.Null();
    }
    j.Key("won");
    j.Bool(m.won);
    j.Key("verdict");
    j.String(m.verdict);
    ResultRowJson(j, "first", m.firstName, m.firstRuns, m.firstWickets, m.firstOvers);
    ResultRowJson(j, "second", m.secondName, m.secondRuns, m.secondWickets, m.secondOvers);
    j.Key("innings");
    j.BeginArray();
    // The innings' number is not written; its place in the array stands for it.
    for (const InningsLine& in : m.innings) {
      j.BeginObject();
      j.Key("playerBats");
      j.Bool(in.playerBats);
      optional("target", in.target);
      j.Key("runs");
      j.Int(in.runs);
      j.Key("wickets");
      j.Int(in.wickets);
      j.Key("endedBy");
      j.String(in.endedBy);
      j.Key("strip");
      j.String(in.strip);
      j.Key("balls");
      j.BeginArray();
      for (const sim::BallRecord& b : in.balls) {
        j.BeginObject(true);
        j.Key("over");
        j.Int(b.over);
        j.Key("ball");
        j.Int(b.ball);
        j.Key("type");
        j.String(b.type);
        j.Key("speedKmh");
        j.Number(b.speedKmh, 1);
        j.Key("outcome");
        // The same words as in the scorecard, so both outputs describe a ball alike.
        j.String(sim::DescribeBall(b, false));
        j.Key("character");
        j.String(b.character);
        j.Key("runsAfter");
        j.Int(b.runsAfter);
        j.Key("wicketsAfter");
        j.Int(b.wicketsAfter);
        j.EndObject();
      }
      j.EndArray();
      j.EndObject();
    }
    j.EndArray();
    j.EndObject();
  }
  j.EndArray();
  j.Key("refused");
  j.BeginArray();
  // Refusals go inside the document, so the output stays one JSON value.
  for (const std::string& line : book.refused) j.String(line);
  j.EndArray();
  j.EndObject();
  return j.str() + "\n";
}

}  // namespace store
