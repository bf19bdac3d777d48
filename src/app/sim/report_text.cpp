// The scorecard: one line a ball, the innings totals and breaks, the result
// panel as the game shows it, and a summary when several matches were played.
#include <cstdio>
#include <string>

#include "app/sim/ball_outcome.h"
#include "app/sim/match_summary.h"
#include "app/sim/report.h"

namespace sim {
namespace {

// Formats into a fixed buffer: a text over 511 bytes is cut there, not overrun. The arguments go
// to snprintf as they are, so a std::string must be passed as its c_str().
template <class... Args>
std::string Format(const char* fmt, Args... args) {
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

const char* SideName(bool playerBats) {
  return playerBats ? "Your Team" : "Opponent Team";
}

// Gives the end of a ball's line, or nothing for a ball without signals; signals a and b give "
// umpire: a, b".
std::string Signals(const BallRecord& b) {
  if (b.signals.empty()) return "";
  std::string s = "  umpire: ";
  for (size_t i = 0; i < b.signals.size(); ++i) s += (i ? ", " : "") + b.signals[i];
  return s;
}

// Appends a heading, a line a ball, then the totals and the break. Practice ends after the balls,
// and an innings with no endedBy gets a note in place of its totals. index must lie within
// m.innings; it counts from 0 and is printed from 1.
void Innings(std::string& out, const MatchRecord& m, size_t index) {
  const InningsRecord& in = m.innings[index];
  bool practice = m.mode == 0;
  out += Format("\n%s %zu: %s bats", practice ? "Practice" : "Innings", index + 1,
                SideName(in.playerBats));
  if (in.target) out += Format(", chasing %d", *in.target);
  out += "\n";
  for (const BallRecord& b : in.balls) {
    // The strings made by DescribeBall and Signals last until this statement ends, so their
    // c_str() pointers hold while Format runs.
    out += Format("  %2d.%d  %-8s %5.1f km/h  %-26s %-2s %4d - %d%s%s\n", b.over, b.ball,
                  b.type.c_str(), b.speedKmh, DescribeBall(b, practice).c_str(),
                  practice ? "" : b.character.c_str(), b.runsAfter, b.wicketsAfter,
                  Signals(b).c_str(), b.cutShort ? "  (still live at the close)" : "");
  }
  if (practice) return;
  if (in.endedBy.empty()) {
    out += "  (the innings did not close)\n";
    return;
  }
  out += Format(
      "  Total %d - %d after %d.%d overs, closed by the %s: fours %d, sixes %d, run %d, wides %d, "
      "no-balls %d\n",
      in.runs, in.wickets, in.overs, in.ballsInOver, in.endedBy.c_str(), in.fours, in.sixes,
      in.running, in.wides, in.noBalls);
  if (!in.breakTexts.empty()) {
    out += "\nInnings break:";
    for (const std::string& t : in.breakTexts) out += " | " + t;
    out += "\n";
  }
}

void Match(std::string& out, const MatchRecord& m) {
  out += Format("One Wicket Cricket, headless: seed %llu, bot skill %.2f\n", m.seed, m.botSkill);
  out += Format("Mode %d \"%s\", ", m.mode, m.modeName.c_str());
  if (m.mode == 0) {
    // Practice is measured by the balls in its first innings, or 0 when there is no innings. The
    // cast is needed because size() gives a size_t, which does not match %d.
    out += Format("%d deliveries",
                  static_cast<int>(m.innings.empty() ? 0 : m.innings[0].balls.size()));
  } else {
    out += Format("%d over%s an innings", m.oversPerInnings, m.oversPerInnings == 1 ? "" : "s");
  }
  out += Format(", %s\n", DifficultyName(m.difficulty));
  if (!m.roleNote.empty()) out += m.roleNote + "\n";
  for (size_t i = 0; i < m.innings.size(); ++i) Innings(out, m, i);
  if (m.result) {
    const ResultTexts& r = *m.result;
    out += "\nResult panel:\n";
    out += "  \"" + r.summary + "\"\n";
    out += "  \"" + r.verdict + "\"\n";
    out += Format("  %-14s %-10s %-9s %s\n", r.firstName.c_str(), r.firstScore.c_str(),
                  r.firstOvers.c_str(), r.firstWickets.c_str());
    out += Format("  %-14s %-10s %-9s %s\n", r.secondName.c_str(), r.secondScore.c_str(),
                  r.secondOvers.c_str(), r.secondWickets.c_str());
  }
  if (!m.finished) out += "\nDID NOT FINISH: " + m.unfinishedReason + "\n";
}

void Counts(std::string& out, const char* who, const OutcomeCounts& c) {
  if (c.balls == 0) return;
  out += Format("  %s: %d balls;", who, c.balls);
  for (const auto& [character, n] : c.characters) out += Format(" \"%s\" %d", character.c_str(), n);
  out += Format("; wides %d, no-balls %d\n", c.wides, c.noBalls);
}

}  // namespace

// The divider goes before each match but the first, so a match can be printed as soon as it comes,
// without knowing whether another follows.
std::string ScorecardMatch(const MatchRecord& m, bool first) {
  std::string out;
  if (!first) out += "\n------------------------------------------------------------\n\n";
  Match(out, m);
  return out;
}

std::string ScorecardTail(const SimOptions& o, const MatchSummary& s, bool interrupted) {
  std::string out;
  if (s.played > 1) {
    out += "\n============================================================\n";
    out += Format("Summary of %d matches: %d finished, %d won, %d lost\n", s.played, s.finished,
                  s.wins, s.losses);
    // The averages are printed with scoredMatches, their own count, which is kept apart from
    // played; with none scored the line is left out.
    if (s.scoredMatches > 0) {
      out += Format("  average score: you %.2f, opponent %.2f (%d matches)\n", s.averageYourScore,
                    s.averageOpponentScore, s.scoredMatches);
    }
    Counts(out, "while you batted", s.whileYouBatted);
    Counts(out, "while you bowled", s.whileYouBowled);
  }
  // Written however few matches were played: a run stopped after 3 of 10 says so below its
  // summary, and one stopped before the first says "0 of 10" alone.
  if (interrupted) out += Format("\nInterrupted: %d of %d matches played.\n", s.played, o.matches);
  return out;
}

// Joins the same pieces into one string. The tail reads the summary, so it is made after the loop
// has added each match.
std::string ScorecardText(const SimOptions& o, const std::vector<MatchRecord>& matches) {
  std::string out;
  MatchSummary s;
  for (size_t i = 0; i < matches.size(); ++i) {
    out += ScorecardMatch(matches[i], i == 0);
    AddMatch(s, matches[i]);
  }
  return out + ScorecardTail(o, s, false);
}

}  // namespace sim
