// Small matches written by hand, and a scratch folder for stores on disk.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/sim/match_record.h"
#include "app/store/store.h"

namespace store_test {

// One innings from its strip: "4.1W" is a four, a dot, a single, a wicket.
inline sim::InningsRecord Innings(bool playerBats, const std::string& strip,
                                  std::optional<int> target = std::nullopt) {
  sim::InningsRecord in;
  in.playerBats = playerBats;
  in.target = target;
  int legal = 0;
  for (char c : strip) {
    sim::BallRecord b;
    b.over = legal / 6;
    b.ball = legal % 6 + 1;
    ++legal;
    b.type = "Straight";
    b.speedKmh = 120;
    b.character = std::string(1, c);
    b.fours = c == '4';
    b.sixes = c == '6';
    b.ran = c == '1' ? 1 : c == '2' ? 2 : 0;
    b.wickets = c == 'W';
    b.dismissal = c == 'W' ? "bowled" : "";
    in.fours += b.fours;
    in.sixes += b.sixes;
    in.running += b.ran;
    in.runs += 4 * b.fours + 6 * b.sixes + b.ran;
    in.wickets += b.wickets;
    b.runsAfter = in.runs;
    b.wicketsAfter = in.wickets;
    if (c == '4') b.signals = {"four"};
    in.balls.push_back(b);
  }
  in.overs = legal / 6;
  in.ballsInOver = legal % 6;
  in.endedBy = in.wickets ? "wicket" : "overs";
  return in;
}

// A finished match whose result panel says the player won or lost; the
// player's side bats first when `batFirst`.
inline sim::MatchRecord Match(int mode, int level, bool batFirst, bool won,
                              std::vector<sim::InningsRecord> innings) {
  sim::MatchRecord m;
  m.mode = mode;
  m.difficulty = level;
  m.oversPerInnings = 2;
  m.playerBatsFirst = batFirst;
  m.finished = true;
  m.innings = std::move(innings);
  sim::ResultTexts r;
  r.summary = " One Wicket Match ";
  r.verdict = won ? "YOU WIN THE MATCH" : " YOU LOSE THE MATCH!";
  r.firstName = batFirst ? "Your Team" : "Opponent Team";
  r.secondName = batFirst ? "Opponent Team" : "Your Team";
  const sim::InningsRecord& first = m.innings.front();
  r.firstScore = "Score:" + std::to_string(first.runs);
  r.firstWickets = "Wickets:" + std::to_string(first.wickets);
  r.firstOvers = "Overs:" + std::to_string(first.overs);
  const sim::InningsRecord& second = m.innings.back();
  r.secondScore = "Score:" + std::to_string(m.innings.size() > 1 ? second.runs : 7);
  r.secondWickets = "Wickets:0";
  r.secondOvers = "Over:2";
  m.result = r;
  return m;
}

// A fresh folder under the system's temporary one, removed afterwards.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "owc-store-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path file() const { return path / store::kFileName; }
};

inline bool Save(store::Store& s, const sim::MatchRecord& m) {
  std::string error;
  return s.SaveMatch(m, {"2026-12-25 10:00:00", 7}, &error);
}

}  // namespace store_test
