// The wagon wheel and the over chart on the real panels: a simulated match
// played to its innings break or its result, and what the panel drew there
// set against what the scorer wrote down.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/sim/match_driver.h"
#include "engine/immediate_gui.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "presentation/innings_chart.h"

namespace {

using Kind = engine::GuiShapeItem::Kind;

struct PanelCase {
  const char* name;
  int mode;
  bool resultPanel;  // else the innings break
  uint64_t seed;
};

bool PanelShown(const PanelCase& c) {
  const GameManager* gm = GameManager::instance;
  const engine::GameObject* panel = !gm             ? nullptr
                                    : c.resultPanel ? gm->GameOverCanvas
                                                    : gm->NextInning;
  return panel && panel->activeInHierarchy();
}

bool SameColour(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 1e-4f;
}

class InningsChartPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(InningsChartPanelTest, DrawsEveryScoringShotAndEveryOver) {
  const PanelCase& c = GetParam();
  sim::SimOptions o;
  o.mode = c.mode;
  o.oversIndex = 0;
  o.botSkill = 0.9f;
  std::vector<engine::GuiShapeItem> drawn;
  sim::MatchRecord m = sim::PlayMatch(o, c.seed, [&](engine::Runtime& rt) {
    // The panel's charts start drawing on the frame after it is shown.
    auto shapes = rt.gui().shapes();
    if (!PanelShown(c) || shapes.empty()) return false;
    drawn.assign(shapes.begin(), shapes.end());
    return true;
  });
  ASSERT_FALSE(drawn.empty()) << "the panel never drew its charts";
  ASSERT_FALSE(m.innings.empty());
  const sim::InningsRecord& in = m.innings.front();

  std::vector<int> scoring;
  int overs = 0;
  for (const sim::BallRecord& b : in.balls) {
    int offBat = 6 * b.sixes + 4 * b.fours + b.ran;
    if (offBat > 0 && b.struck) scoring.push_back(offBat);
    overs = std::max(overs, b.over + 1);
  }
  std::vector<const engine::GuiShapeItem*> spokes;
  for (const auto& s : drawn)
    if (s.kind == Kind::Line && s.width >= 2) spokes.push_back(&s);
  ASSERT_EQ(spokes.size(), scoring.size());
  EXPECT_FALSE(scoring.empty()) << "a seed with scoring shots shows more";
  for (size_t i = 0; i < spokes.size(); ++i) {
    EXPECT_TRUE(SameColour(spokes[i]->color, RunsColour(scoring[i]))) << "shot " << i;
    // Every spoke leaves from the same point, the striker.
    EXPECT_EQ(spokes[i]->a.x, spokes[0]->a.x);
    EXPECT_EQ(spokes[i]->a.y, spokes[0]->a.y);
  }
  int bars = 0, wicketMarks = 0;
  for (const auto& s : drawn) {
    if (s.kind == Kind::Box && SameColour(s.color, RunsColour(4))) ++bars;
    if (s.kind == Kind::Disc && s.color.g < 0.3f) ++wicketMarks;
  }
  int oversWithRuns = 0;
  std::vector<int> runsPerOver(size_t(overs), 0);
  for (const sim::BallRecord& b : in.balls)
    runsPerOver[size_t(b.over)] += 6 * b.sixes + 4 * b.fours + b.ran + b.wides + b.noBalls;
  for (int r : runsPerOver) oversWithRuns += r > 0;
  // The legend's box for four shares the bars' colour.
  EXPECT_EQ(bars, oversWithRuns + 1);
  EXPECT_EQ(wicketMarks, in.wickets);
}

INSTANTIATE_TEST_SUITE_P(Panels, InningsChartPanelTest,
                         ::testing::Values(PanelCase{"Result", 2, true, 7},
                                           PanelCase{"InningsBreak", 5, false, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
