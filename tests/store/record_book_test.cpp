// What goes in comes back: whole matches, the bests and rates built from
// them, and nothing for a match that never reached its result.
#include <gtest/gtest.h>

#include "app/store/record_book_text.h"
#include "store_fixture.h"

namespace {

using store_test::Innings;
using store_test::Match;
using store_test::Save;

// Four matches over three modes; the player's batting alone counts in the bests.
store::Store FourMatches() {
  // Ids follow the order of saving, from 1 to 4, and the tests below rely on it.
  store::Store s = store::Store::InMemory();
  // The last argument of Innings is the target. 4 + 4 + 1 + 1 makes 10 and reaches it, so this is
  // a successful chase; the next match makes 6 of 20 and is lost.
  EXPECT_TRUE(Save(s, Match(3, 0, true, true, {Innings(true, "4411", 10)})));
  EXPECT_TRUE(Save(s, Match(3, 0, true, false, {Innings(true, "6W", 20)})));
  EXPECT_TRUE(Save(s, Match(1, 2, false, true, {Innings(false, "1W")})));
  // Four fours and a six make 22, so the other side chases 23 and falls short with 1.
  EXPECT_TRUE(
      Save(s, Match(5, 1, true, true, {Innings(true, "44446W"), Innings(false, "1.W", 23)})));
  return s;
}

// The innings bowled at must add nothing to the bests. Fours come from "4411" and "44446W", sixes
// from "6W" and "44446W", and the longest innings is the one of six balls, against four and two.
TEST(RecordBook, BestsRatesAndBoundariesComeFromThePlayersOwnInnings) {
  store::Store s = FourMatches();
  store::RecordBook book = s.ReadRecordBook();
  ASSERT_TRUE(book.error.empty()) << book.error;
  EXPECT_TRUE(book.refused.empty());
  EXPECT_EQ(book.matches, 4);
  EXPECT_EQ(book.fours, 2 + 4);
  EXPECT_EQ(book.sixes, 1 + 1);
  ASSERT_TRUE(book.longest);
  EXPECT_EQ(book.longest->matchId, 4);
  EXPECT_EQ(book.longest->balls, 6);
  EXPECT_EQ(book.longest->runs, 22);

  struct Best {
    int mode, level;
    std::optional<int> score, chase;
  };
  // A mode and level only bowled in still gets a row, with no score and no chase. Mode 3 keeps 10
  // over the lost 6, and mode 5 has a score but no chase because the player batted first. Rows are
  // compared by position, so their order counts.
  const Best bests[] = {
      {1, 2, std::nullopt, std::nullopt}, {3, 0, 10, 10}, {5, 1, 22, std::nullopt}};
  ASSERT_EQ(book.best.size(), std::size(bests));
  for (size_t i = 0; i < book.best.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(book.best[i].mode, bests[i].mode);
    EXPECT_EQ(book.best[i].level, bests[i].level);
    EXPECT_EQ(book.best[i].bestScore, bests[i].score);
    EXPECT_EQ(book.best[i].bestChase, bests[i].chase);
  }

  struct Rate {
    int mode, level;
    const char* role;
    int played, won;
  };
  // Each match counts once, under one role: the mode 5 match has a bowling innings too but is
  // filed under "bat", the side the player took first.
  const Rate rates[] = {{1, 2, "bowl", 1, 1}, {3, 0, "bat", 2, 1}, {5, 1, "bat", 1, 1}};
  ASSERT_EQ(book.rates.size(), std::size(rates));
  for (size_t i = 0; i < book.rates.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(book.rates[i].mode, rates[i].mode);
    EXPECT_EQ(book.rates[i].level, rates[i].level);
    EXPECT_EQ(book.rates[i].role, rates[i].role);
    EXPECT_EQ(book.rates[i].played, rates[i].played);
    EXPECT_EQ(book.rates[i].won, rates[i].won);
  }
}

TEST(RecordBook, TheLatestMatchesComeNewestFirstWithEveryBall) {
  store::Store s = FourMatches();
  // Four matches are stored and three asked for, so ids 4, 3 and 2 come back and the oldest drops
  // out.
  store::RecordBook book = s.ReadRecordBook(3);
  ASSERT_EQ(book.recent.size(), 3u);
  EXPECT_EQ(book.recent[0].id, 4);
  EXPECT_EQ(book.recent[2].id, 2);
  const store::MatchLine& full = book.recent[0];
  EXPECT_EQ(full.seed, 7);
  EXPECT_TRUE(full.won);
  ASSERT_EQ(full.innings.size(), 2u);
  EXPECT_EQ(full.innings[0].strip, "44446W");
  EXPECT_EQ(full.innings[1].strip, "1.W");
  EXPECT_EQ(full.innings[1].target, 23);
  // Built again with the helper that made the saved innings, so the stored balls are compared
  // field by field with what went in.
  const sim::InningsRecord wrote = Innings(true, "44446W");
  ASSERT_EQ(full.innings[0].balls.size(), wrote.balls.size());
  for (size_t i = 0; i < wrote.balls.size(); ++i) {
    const sim::BallRecord &a = full.innings[0].balls[i], &b = wrote.balls[i];
    EXPECT_EQ(a.character, b.character);
    EXPECT_EQ(a.fours, b.fours);
    EXPECT_EQ(a.runsAfter, b.runsAfter);
    EXPECT_EQ(a.dismissal, b.dismissal);
    EXPECT_EQ(a.signals, b.signals);
  }
  std::string text = store::RecordBookText(book);
  EXPECT_NE(text.find("44446W"), std::string::npos);
  std::vector<std::string> card = store::ScorecardLines(full);
  // One line for the match, one for each of the two innings and one for each ball, 6 and 3: twelve
  // in all.
  EXPECT_EQ(card.size(), 1 + 2 + 6 + 3u);
}

// Each case spoils one thing in a match that is otherwise finished and won, so the refusal can be
// put down to that change. A fresh store for each keeps the count of 0 independent of the other
// cases.
TEST(RecordBook, WhatIsNotAResultIsNotSaved) {
  struct Case {
    const char* what;
    void (*spoil)(sim::MatchRecord&);
  };
  const Case cases[] = {
      {"practice", [](sim::MatchRecord& m) { m.mode = 0; }},
      {"left half way", [](sim::MatchRecord& m) { m.finished = false; }},
      {"no result panel", [](sim::MatchRecord& m) { m.result.reset(); }},
      {"no verdict", [](sim::MatchRecord& m) { m.result->verdict.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store::Store s = store::Store::InMemory();
    sim::MatchRecord m = Match(1, 0, true, true, {Innings(true, "41W")});
    c.spoil(m);
    std::string error;
    EXPECT_FALSE(s.SaveMatch(m, {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(s.ReadRecordBook().matches, 0);
  }
}

TEST(Preferences, ComeBackAsSavedAndLaterSavesReplaceEarlier) {
  store::Store s = store::Store::InMemory();
  std::vector<std::string> notes;
  // Reading a store that holds no preferences gives the defaults. The same notes vector goes to
  // the later read, so the last check covers both.
  EXPECT_EQ(s.ReadPreferences(&notes), store::Preferences{});
  std::string error;
  store::Preferences p{-12.5f, 3, 2, 1, false};
  ASSERT_TRUE(s.SavePreferences(p, &error)) << error;
  // Only the level is set here, yet the values of p are expected back with the new level. A save
  // therefore replaces the fields that are set and leaves the earlier values of the others
  // standing.
  store::Preferences later;
  later.level = 2;
  ASSERT_TRUE(s.SavePreferences(later, &error)) << error;
  p.level = 2;
  EXPECT_EQ(s.ReadPreferences(&notes), p);
  EXPECT_TRUE(notes.empty());
}

}  // namespace
