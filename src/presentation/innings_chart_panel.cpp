/*
 * Draws the wagon wheel and the over bars with immediate GUI calls inside two layout areas. Start
 * looks up the scene's ball tracker once; each OnGUI then copies its deliveries into plain chart
 * records, converts both areas to GUI pixels and hands them to the two drawing functions. The
 * chart data is rebuilt on each call, so a new delivery or a changed screen size shows without any
 * refresh step.
 */
#include "presentation/innings_chart_panel.h"

#include <algorithm>
#include <string>

#include "engine/immediate_gui.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_rect.h"
#include "menu/main_menu.h"
#include "presentation/ball_tracker.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kField{0.18f, 0.48f, 0.21f, 1};
constexpr Color kRope{1, 1, 1, 0.85f};
constexpr Color kPitch{0.78f, 0.7f, 0.48f, 1};
constexpr Color kBar{0.3f, 0.62f, 1.0f, 1};
constexpr Color kAxis{1, 1, 1, 0.6f};
constexpr Color kWicket{1.0f, 0.25f, 0.25f, 1};
constexpr Color kCaption{1, 1, 1, 0.9f};
// Reference pixels, scaled with the canvas.
constexpr float kSpokeWidth = 3, kRopeWidth = 2, kCaptionSize = 20, kFigureSize = 16;
constexpr int kLegendRuns[] = {1, 2, 4, 6};

// An area in GUI pixels (y down).
engine::GuiRect AreaOf(const engine::GameObject& o) {
  engine::Rect r = engine::ScreenRect(o);
  float screenH = engine::rt().screenSize().y;
  // Screen y runs up and GUI y runs down, so the rectangle's upper edge, max.y, becomes its GUI
  // top.
  return {r.min.x, screenH - r.max.y, r.size().x, r.size().y};
}

void Wheel(const engine::GuiRect& a, const std::vector<ChartBall>& balls, float rim, float k) {
  float legend = (kFigureSize + 6) * k;
  // The legend's strip is taken off the height first, so the wheel never covers it: at k = 1, an
  // area 300 wide and 322 high leaves 300 by 300, a radius of 150.
  float radius = std::min(a.width, a.height - legend) / 2;
  Vec2 c{a.x + a.width / 2, a.y + radius};
  engine::GuiDisc(c, radius, kField);
  engine::GuiDisc(c, radius, kRope, kRopeWidth * k);
  // The pitch runs from the striker up the wheel to the bowler's end.
  engine::GuiBox({c.x - 3 * k, c.y - radius * 0.3f, 6 * k, radius * 0.3f}, kPitch);
  for (const WheelSpoke& s : WheelSpokes(balls, rim)) {
    // Spoke ends have y up, so y is subtracted here while x is added.
    engine::GuiLine(c, {c.x + s.end.x * radius, c.y - s.end.y * radius}, kSpokeWidth * k,
                    RunsColour(s.runs));
  }
  float slot = a.width / float(std::size(kLegendRuns));
  float y = a.y + a.height - kFigureSize * k;
  for (size_t i = 0; i < std::size(kLegendRuns); ++i) {
    float x = a.x + slot * float(i);
    engine::GuiBox({x, y + 3 * k, 12 * k, kFigureSize * k - 6 * k}, RunsColour(kLegendRuns[i]));
    engine::GuiLabel({x + 16 * k, y, slot - 16 * k, kFigureSize * k},
                     std::to_string(kLegendRuns[i]), int(kFigureSize * k), kCaption,
                     engine::TextAnchor::MiddleLeft);
  }
}

void Overs(const engine::GuiRect& a, const std::vector<ChartBall>& balls, int overs, float k) {
  std::vector<OverBar> bars = OverBars(balls, overs);
  float caption = kCaptionSize * k, figures = kFigureSize * k;
  engine::GuiLabel({a.x, a.y, a.width, caption}, "RUNS PER OVER", int(caption), kCaption,
                   engine::TextAnchor::UpperLeft);
  // The two figure rows kept free above the tallest bar hold its run count and one wicket disc,
  // whose upper edge lies exactly 2 figures above the bar.
  float top = a.y + caption + 2 * figures, bottom = a.y + a.height - figures;
  engine::GuiLine({a.x, bottom}, {a.x + a.width, bottom}, 1.5f * k, kAxis);
  // With no bars the slot width below would divide by zero.
  if (bars.empty()) return;
  // Starting at 6 keeps the divisor above zero and low scores low: if the best over made 3, its
  // bar fills half the height.
  int most = 6;
  for (const OverBar& b : bars) most = std::max(most, b.runs);
  float slot = a.width / float(bars.size());
  float w = std::min(slot * 0.7f, 36 * k);
  // Every over is numbered while the numbers fit, else every fifth.
  int every = slot >= figures * 1.4f ? 1 : 5;
  for (size_t i = 0; i < bars.size(); ++i) {
    float h = (bottom - top) * float(bars[i].runs) / float(most);
    float x = a.x + slot * float(i) + (slot - w) / 2;
    if (h > 0) engine::GuiBox({x, bottom - h, w, h}, kBar);
    if (bars[i].runs > 0) {
      // The label reaches one slot past the bar on both sides, so a number wider than a thin bar
      // stays centred on it.
      engine::GuiLabel({x - slot, bottom - h - figures, w + 2 * slot, figures},
                       std::to_string(bars[i].runs), int(figures), kCaption,
                       engine::TextAnchor::LowerCenter);
    }
    // Discs stack upwards from just above the run count, one figure height apart, so two wickets
    // sit at 1.6 and 2.6 figures above the bar.
    for (int n = 0; n < bars[i].wickets; ++n) {
      engine::GuiDisc({x + w / 2, bottom - h - figures * (1.6f + float(n))}, figures * 0.4f,
                      kWicket);
    }
    // Overs are numbered from 1, so with a step of 5 the labels fall under bars 5, 10, 15 and so
    // on.
    if ((i + 1) % size_t(every) == 0 || every == 1) {
      engine::GuiLabel({x - slot, bottom, w + 2 * slot, figures}, std::to_string(i + 1),
                       int(figures), kAxis, engine::TextAnchor::UpperCenter);
    }
  }
}

}  // namespace

void InningsChartPanel::Fields(engine::FieldSet<InningsChartPanel>& f) {
  f.Required("wheelArea", &InningsChartPanel::wheelArea);
  f.Required("oversArea", &InningsChartPanel::oversArea);
  f("rimMetres", &InningsChartPanel::rimMetres);
}

void InningsChartPanel::Start() {
  tracker_ = scene().FindObjectOfType<BallTracker>();
}

std::vector<ChartBall> InningsChartPanel::InningsBalls(const BallTracker* tracker) {
  std::vector<ChartBall> out;
  // A null tracker counts as an innings without deliveries, so the panel still draws an empty
  // wheel and its axis.
  if (!tracker) return out;
  for (const TrackedBall& b : tracker->balls())
    out.push_back({b.over, b.runs, b.runsOffBat, b.wickets, b.track.shot});
  return out;
}

void InningsChartPanel::OnGUI() {
  // BallTracker does not score deliveries in practice mode, so there are no runs to chart.
  if (MainMenu::practiceMode) return;
  std::vector<ChartBall> balls = InningsBalls(tracker_);
  float k = engine::CanvasScale(engine::rt().screenSize());
  Wheel(AreaOf(*wheelArea), balls, rimMetres, k);
  // The over setting is a minimum bar count, so overs not yet bowled keep their slots and the bars
  // hold their width as the innings goes on.
  Overs(AreaOf(*oversArea), balls, MainMenu::oversValueToCheck, k);
}
