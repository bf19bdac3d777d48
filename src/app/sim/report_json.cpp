// The JSON report: the settings, every ball of every innings, the totals,
// the result panel, the analytics events in order, and a summary over
// several matches.
#include "app/sim/ball_outcome.h"
#include "app/sim/json_writer.h"
#include "app/sim/match_summary.h"
#include "app/sim/report.h"

namespace sim {
namespace {

// Writes what the run was asked for. A setting without a value is null rather than left out, so
// the keys are the same in each run. In a mix, mode, difficulty and role come out null, while
// oversIndex and the rest are still written.
void Settings(JsonWriter& j, const SimOptions& o) {
  j.Key("settings");
  j.BeginObject();
  // A mix has no one mode, level or role: each match names its own.
  auto unlessMix = [&](auto write) {
    if (o.mix) {
      j.Null();
    } else {
      write();
    }
  };
  j.Key("mode");
  unlessMix([&] { j.Int(o.mode); });
  j.Key("oversIndex");
  j.Int(o.oversIndex);
  j.Key("difficulty");
  unlessMix([&] { j.Int(o.difficulty); });
  j.Key("role");
  unlessMix([&] { j.String(o.wantBat ? "bat" : "bowl"); });
  j.Key("seed");
  j.Int(static_cast<long long>(o.seed));
  j.Key("matches");
  j.Int(o.matches);
  j.Key("botSkill");
  j.Number(o.botSkill, 2);
  j.Key("maxSeconds");
  if (o.maxSeconds > 0) {
    j.Number(o.maxSeconds, 1);
  } else {
    j.Null();
  }
  j.EndObject();
}

// Writes a tracked point as [x, y, z] to two decimals, or null under the same key when there is
// none.
void Point(JsonWriter& j, const char* key, const std::optional<engine::Vec3>& p) {
  j.Key(key);
  if (!p) {
    j.Null();
    return;
  }
  j.BeginArray(true);
  for (float v : {p->x, p->y, p->z}) j.Number(v, 2);
  j.EndArray();
}

// Ball tracking's facts, after the scorer's.
void Tracking(JsonWriter& j, const BallRecord& b) {
  // Used for a ball with no track, so that such a ball still gets each tracking key, with null or
  // false as its value.
  static const DeliveryTrack kNone;
  const DeliveryTrack& t = b.track ? *b.track : kNone;
  Point(j, "pitch", t.pitch);
  Point(j, "atBat", t.bat);
  Point(j, "atStumps", t.stumps);
  // Once the ball has a point at the bat, the projection is dropped: projectedAtStumps is null and
  // wouldHitStumps false, whatever the track holds. wouldHitStumps also needs a projected point,
  // so false may just mean that nothing was projected.
  Point(j, "projectedAtStumps", t.bat ? std::nullopt : t.projected);
  j.Key("wouldHitStumps");
  j.Bool(!t.bat && t.projected && t.wouldHitStumps);
  j.Key("shot");
  if (t.shot) {
    j.BeginObject(true);
    j.Key("direction");
    j.Number(t.shot->direction, 1);
    j.Key("distance");
    j.Number(t.shot->distance, 2);
    j.EndObject();
  } else {
    j.Null();
  }
}

// Writes one ball with the score after it, then lets Tracking add its keys to the same object, so
// Tracking must run before the last EndObject. Here practice only affects what DescribeBall gives;
// the character is written in practice too, where the scorecard leaves it blank.
void Ball(JsonWriter& j, const BallRecord& b, bool practice) {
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
  j.String(DescribeBall(b, practice));
  j.Key("character");
  j.String(b.character);
  j.Key("fours");
  j.Int(b.fours);
  j.Key("sixes");
  j.Int(b.sixes);
  j.Key("ran");
  j.Int(b.ran);
  j.Key("extras");
  j.BeginObject(true);
  j.Key("wides");
  j.Int(b.wides);
  j.Key("noBalls");
  j.Int(b.noBalls);
  j.EndObject();
  j.Key("wickets");
  j.Int(b.wickets);
  j.Key("dismissal");
  j.String(b.dismissal);
  j.Key("freeHit");
  j.Bool(b.freeHit);
  j.Key("struck");
  j.Bool(b.struck);
  j.Key("runsAfter");
  j.Int(b.runsAfter);
  j.Key("wicketsAfter");
  j.Int(b.wicketsAfter);
  j.Key("umpire");
  j.BeginArray(true);
  for (const std::string& s : b.signals) j.String(s);
  j.EndArray();
  j.Key("carry");
  if (b.carry) {
    j.Number(*b.carry, 1);
  } else {
    j.Null();
  }
  j.Key("botShot");
  j.String(b.shot);
  j.Key("cutShort");
  j.Bool(b.cutShort);
  Tracking(j, b);
  j.EndObject();
}

void Innings(JsonWriter& j, const InningsRecord& in, bool practice) {
  j.BeginObject();
  j.Key("battingSide");
  j.String(in.playerBats ? "Your Team" : "Opponent Team");
  j.Key("playerBats");
  j.Bool(in.playerBats);
  j.Key("target");
  if (in.target) {
    j.Int(*in.target);
  } else {
    j.Null();
  }
  j.Key("endedBy");
  j.String(in.endedBy);
  j.Key("totals");
  j.BeginObject(true);
  // The first entry's std::pair fixes the element type and the braced ones after it convert to
  // that, so a new total must be the same kind of number as runs. The order here is the order of
  // the keys.
  for (auto [key, value] : {std::pair{"runs", in.runs},
                            {"wickets", in.wickets},
                            {"overs", in.overs},
                            {"ballsInOver", in.ballsInOver},
                            {"fours", in.fours},
                            {"sixes", in.sixes},
                            {"running", in.running},
                            {"wides", in.wides},
                            {"noBalls", in.noBalls}}) {
    j.Key(key);
    j.Int(value);
  }
  j.EndObject();
  j.Key("breakPanel");
  j.BeginArray(true);
  for (const std::string& t : in.breakTexts) j.String(t);
  j.EndArray();
  j.Key("balls");
  j.BeginArray();
  for (const BallRecord& b : in.balls) Ball(j, b, practice);
  j.EndArray();
  j.EndObject();
}

// Score, overs and wickets are the result panel's own texts, so they are strings here; the numbers
// are in each innings' totals.
void Row(JsonWriter& j, const char* key, const std::string& name, const std::string& score,
         const std::string& overs, const std::string& wickets) {
  j.Key(key);
  j.BeginObject(true);
  j.Key("name");
  j.String(name);
  j.Key("score");
  j.String(score);
  j.Key("overs");
  j.String(overs);
  j.Key("wickets");
  j.String(wickets);
  j.EndObject();
}

// Writes one match as an object in the list that JsonHead opened. An unfinished match has the same
// keys as a finished one: an unset toss or result is null, and unfinishedReason is written either
// way.
void Match(JsonWriter& j, const MatchRecord& m) {
  j.BeginObject();
  j.Key("seed");
  j.Int(static_cast<long long>(m.seed));
  j.Key("modeName");
  j.String(m.modeName);
  j.Key("oversPerInnings");
  j.Int(m.oversPerInnings);
  j.Key("difficultyName");
  j.String(DifficultyName(m.difficulty));
  j.Key("toss");
  if (m.tossWon) {
    j.String(*m.tossWon ? "won" : "lost");
  } else {
    j.Null();
  }
  j.Key("playerBatsFirst");
  j.Bool(m.playerBatsFirst);
  j.Key("roleNote");
  j.String(m.roleNote);
  j.Key("finished");
  j.Bool(m.finished);
  j.Key("unfinishedReason");
  j.String(m.unfinishedReason);
  j.Key("simulatedSeconds");
  j.Number(m.simulatedSeconds, 2);
  j.Key("innings");
  j.BeginArray();
  for (const InningsRecord& in : m.innings) Innings(j, in, m.mode == 0);
  j.EndArray();
  j.Key("result");
  if (m.result) {
    const ResultTexts& r = *m.result;
    j.BeginObject();
    j.Key("summary");
    j.String(r.summary);
    j.Key("verdict");
    j.String(r.verdict);
    Row(j, "firstInnings", r.firstName, r.firstScore, r.firstOvers, r.firstWickets);
    Row(j, "secondInnings", r.secondName, r.secondScore, r.secondOvers, r.secondWickets);
    j.EndObject();
  } else {
    j.Null();
  }
  j.Key("analytics");
  j.BeginArray();
  for (const auto& [name, category] : m.analytics) {
    j.BeginObject(true);
    j.Key("name");
    j.String(name);
    j.Key("category");
    j.String(category);
    j.EndObject();
  }
  j.EndArray();
  j.EndObject();
}

void Counts(JsonWriter& j, const char* key, const OutcomeCounts& c) {
  j.Key(key);
  j.BeginObject(true);
  j.Key("balls");
  j.Int(c.balls);
  j.Key("characters");
  j.BeginObject(true);
  for (const auto& [character, n] : c.characters) {
    j.Key(character);
    j.Int(n);
  }
  j.EndObject();
  j.Key("wides");
  j.Int(c.wides);
  j.Key("noBalls");
  j.Int(c.noBalls);
  j.EndObject();
}

void Summary(JsonWriter& j, const MatchSummary& s) {
  j.Key("summary");
  j.BeginObject();
  j.Key("played");
  j.Int(s.played);
  j.Key("finished");
  j.Int(s.finished);
  j.Key("wins");
  j.Int(s.wins);
  j.Key("losses");
  j.Int(s.losses);
  j.Key("averageYourScore");
  j.Number(s.averageYourScore, 2);
  j.Key("averageOpponentScore");
  j.Number(s.averageOpponentScore, 2);
  Counts(j, "whileYouBatted", s.whileYouBatted);
  Counts(j, "whileYouBowled", s.whileYouBowled);
  j.EndObject();
}

}  // namespace

// The document is the settings and a list of matches: each match sits two containers deep.
constexpr int kMatchDepth = 2;

// Opens the document and its list of matches and leaves both open, so the text is not valid JSON
// until the JsonMatch pieces and one JsonTail follow it.
std::string JsonHead(const SimOptions& options) {
  JsonWriter j;
  j.BeginObject();
  Settings(j, options);
  j.Key("matches");
  j.BeginArray();
  return j.Take();
}

// Each piece has a writer of its own, so Inside tells it what the earlier ones left open: the
// depth, and whether the list is still empty. first must be true for the first match alone.
std::string JsonMatch(const MatchRecord& m, bool first) {
  JsonWriter j = JsonWriter::Inside(kMatchDepth, first);
  Match(j, m);
  return j.Take();
}

std::string JsonTail(const SimOptions&, const MatchSummary& s, bool interrupted) {
  // With no match played the list is still empty, as when a run is interrupted before its first
  // match is handed on.
  JsonWriter j = JsonWriter::Inside(kMatchDepth, s.played == 0);
  j.EndArray();
  if (interrupted) {
    j.Key("interrupted");
    j.Bool(true);
  }
  // A single match would only be repeated by a summary, so a run that played one, even if more
  // were asked for, has none.
  if (s.played > 1) Summary(j, s);
  j.EndObject();
  return j.Take();
}

// Builds the whole document from matches already at hand, with the same three pieces in the same
// order. AddMatch has to take in each match before JsonTail, which reads s.played to tell an empty
// list and to decide on the summary.
std::string ReportJson(const SimOptions& options, const std::vector<MatchRecord>& matches) {
  std::string out = JsonHead(options);
  MatchSummary s;
  for (size_t i = 0; i < matches.size(); ++i) {
    out += JsonMatch(matches[i], i == 0);
    AddMatch(s, matches[i]);
  }
  return out + JsonTail(options, s, false);
}

}  // namespace sim
