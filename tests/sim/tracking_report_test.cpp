// Ball tracking in the simulator's reports: the JSON's new fields after the
// scorer's, and the SVG of the wagon wheels and over charts.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/match_driver.h"
#include "app/sim/match_svg.h"
#include "app/sim/report.h"

namespace {

using engine::Vec3;

// Sets only what these tests vary. Other fields, such as struck, cutShort and wides, keep the
// record's defaults.
sim::BallRecord Ball(int over, int fours, int sixes, int ran, int wickets,
                     std::optional<DeliveryTrack> track) {
  sim::BallRecord b;
  b.over = over;
  b.fours = fours;
  b.sixes = sixes;
  b.ran = ran;
  b.wickets = wickets;
  b.track = track;
  return b;
}

// A ball that met the bat: stumps and projected stay unset, which the JSON shows as null.
// Direction is in degrees, 0 straight up the ground and 90 square on the +x side.
DeliveryTrack Struck(float direction, float distance) {
  DeliveryTrack t;
  t.pitch = Vec3{0.1f, 0.04f, 15.5f};
  t.bat = Vec3{0.2f, 0.5f, 19.25f};
  t.shot = ShotLine{direction, distance};
  return t;
}

// A ball that passed the bat, so bat and shot stay unset. The actual and projected points differ
// in height, 1.1 against 0.5, so a report that swapped them would fail.
DeliveryTrack Beaten(bool wouldHit) {
  DeliveryTrack t;
  t.pitch = Vec3{-0.3f, 0.06f, 12.7f};
  t.stumps = Vec3{0.02f, 1.1f, 20.12f};
  t.projected = Vec3{0.03f, 0.5f, 20.12f};
  t.wouldHitStumps = wouldHit;
  return t;
}

// The innings' own totals are not filled in; the charts' expected figures come from the balls
// alone.
sim::MatchRecord OneInnings(std::vector<sim::BallRecord> balls, int overs) {
  sim::MatchRecord m;
  m.seed = 9;
  m.modeName = "One Innings";
  m.oversPerInnings = overs;
  sim::InningsRecord in;
  in.playerBats = true;
  in.balls = std::move(balls);
  m.innings.push_back(in);
  return m;
}

// Each expected text runs from cutShort to the ball's closing brace, so it fixes the order of the
// fields and that nothing follows them. It also fixes the rounding: two decimals for points and
// distance, one for direction. A ball without a track still writes every field.
TEST(TrackingReport, EachBallEndsWithItsTrackingFacts) {
  struct Case {
    const char* what;
    std::optional<DeliveryTrack> track;
    const char* expected;
  };
  const Case cases[] = {
      {"struck", Struck(13.9f, 28.74f),
       "\"cutShort\": false, \"pitch\": [0.10, 0.04, 15.50], \"atBat\": [0.20, 0.50, 19.25], "
       "\"atStumps\": null, \"projectedAtStumps\": null, \"wouldHitStumps\": false, "
       "\"shot\": {\"direction\": 13.9, \"distance\": 28.74}}"},
      {"beaten, on to the stumps", Beaten(true),
       "\"cutShort\": false, \"pitch\": [-0.30, 0.06, 12.70], \"atBat\": null, "
       "\"atStumps\": [0.02, 1.10, 20.12], \"projectedAtStumps\": [0.03, 0.50, 20.12], "
       "\"wouldHitStumps\": true, \"shot\": null}"},
      {"never released", std::nullopt,
       "\"cutShort\": false, \"pitch\": null, \"atBat\": null, \"atStumps\": null, "
       "\"projectedAtStumps\": null, \"wouldHitStumps\": false, \"shot\": null}"},
  };
  for (const Case& c : cases) {
    std::string json = sim::ReportJson({}, {OneInnings({Ball(0, 0, 0, 1, 0, c.track)}, 1)});
    EXPECT_NE(json.find(c.expected), std::string::npos) << c.what << "\n" << json;
  }
}

TEST(TrackingReport, TheSvgDrawsScoringShotsAndTheOvers) {
  // Three overs are asked for but only two have balls, which checks that an over without any still
  // gets its bar.
  sim::MatchRecord m = OneInnings({Ball(0, 1, 0, 0, 0, Struck(0, 100)),  // a four straight back
                                   Ball(0, 0, 0, 1, 0, Struck(90, 35)),  // a single square
                                   Ball(0, 0, 0, 0, 0, Struck(45, 20)),  // struck, no run
                                   Ball(1, 0, 0, 0, 1, Beaten(true))},
                                  3);
  std::string svg = sim::MatchChartsSvg({m});
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // text begins with the tag.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  // Spokes from the striker (170, 185) of a 130 wheel: the four to the rim up the
  // ground, the single half way out to the left (+x is on the left).
  EXPECT_NE(svg.find("x2=\"170.0\" y2=\"55.0\" stroke=\""
                     "#4d9eff\""),
            std::string::npos)
      << svg;
  // The single's 35 m covers 65 of the wheel's 130 units: 170 - 65 = 105. At that scale the four's
  // 100 m would reach about 186, so its spoke is held at the rim: 185 - 130 = 55.
  EXPECT_NE(svg.find("x2=\"105.0\" y2=\"185.0\" stroke=\"#ebebeb\""), std::string::npos) << svg;
  size_t spokes = 0;
  // Spokes are recognised by starting at the striker's x. Three balls have a shot but only two
  // scored, so the one struck for no run must not add a third.
  for (size_t at = svg.find("<line x1=\"170.0\""); at != std::string::npos;
       at = svg.find("<line x1=\"170.0\"", at + 1))
    ++spokes;
  EXPECT_EQ(spokes, 2u);
  // Three overs' bars, 5 runs then a wicket then nothing; one red mark.
  size_t bars = 0;
  for (size_t at = svg.find("fill=\"#4d9fff\""); at != std::string::npos;
       at = svg.find("fill=\"#4d9fff\"", at + 1))
    ++bars;
  EXPECT_EQ(bars, 3u);
  // Equal first and last positions mean at most one mark. They are also equal when there is none,
  // so the next check is needed too.
  EXPECT_EQ(svg.find("fill=\"#ff4040\""), svg.rfind("fill=\"#ff4040\""));
  EXPECT_NE(svg.find("fill=\"#ff4040\""), std::string::npos);
  EXPECT_NE(svg.find("innings 1: Your Team"), std::string::npos);
}

TEST(TrackingReport, ASimulatedMatchTracksEveryBallItReleased) {
  sim::SimOptions o;
  o.mode = 2;
  o.oversIndex = 0;
  o.botSkill = 0.9f;
  int struck = 0, beaten = 0;
  for (uint64_t seed : {7u, 11u}) {
    const sim::MatchRecord m = sim::PlayMatch(o, seed);
    // Guards the indexing below; only the first innings is checked.
    ASSERT_FALSE(m.innings.empty());
    for (const sim::BallRecord& b : m.innings[0].balls) {
      ASSERT_TRUE(b.track) << "seed " << seed << " ball " << b.over << "." << b.ball;
      const DeliveryTrack& t = *b.track;
      EXPECT_EQ(b.struck, t.bat.has_value()) << b.over << "." << b.ball;
      if (t.bat) {
        ++struck;
        EXPECT_TRUE(t.shot);
        // A boundary left the field, about 55 to 75 m from the striker.
        if (t.shot && b.fours + b.sixes > 0) {
          EXPECT_GT(t.shot->distance, 50);
        }
      } else if (!b.cutShort && b.wides == 0) {
        ++beaten;
        EXPECT_TRUE(t.projected);
      }
    }
  }
  // Without a struck ball the checks on shots would pass without having run.
  EXPECT_GT(struck, 0);
}

}  // namespace
