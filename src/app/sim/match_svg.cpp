/*
 * Draws innings as rows of one SVG text, each with a title, a wheel of shots on the left and bars
 * per over on the right. MatchChartsSvg turns an innings into ChartBalls, then Wheel and Bars
 * append their elements to the same string. They use coordinates local to the row, which its group
 * moves into place. SVG paints in document order, so what is appended later lies on top.
 */
#include "app/sim/match_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

constexpr float kRowWidth = 800, kRowHeight = 330;
constexpr float kWheelX = 170, kWheelY = 185, kWheelRadius = 130;
constexpr float kBarsLeft = 370, kBarsRight = 770, kBarsTop = 80, kBarsBottom = 290;

// Fixed decimals, so that equal matches give equal bytes.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", double(v));
  return buf;
}

std::string Hex(engine::Color c) {
  // Clamping first keeps a channel within 0 to 255, so two hex digits are enough and the text
  // fills `buf` exactly: seven characters and the terminator. A channel of 0.5 becomes 128,
  // written 80.
  auto channel = [](float v) { return int(std::lround(engine::Clamp01(v) * 255)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return buf;
}

// Text content: &, < and > escaped.
std::string Escape(const std::string& s) {
  std::string out;
  for (char ch : s) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// Only `s` is escaped; `anchor` and `fill` go into the attributes as they stand, so they must
// already be valid there.
void Text(std::string& out, float x, float y, int size, const char* anchor, const std::string& s,
          const char* fill = "#ffffff") {
  out += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + std::to_string(size) +
         "\" text-anchor=\"" + anchor + "\" fill=\"" + fill + "\">" + Escape(s) + "</text>\n";
}

void Wheel(std::string& out, const std::vector<ChartBall>& balls) {
  const std::string cx = Num(kWheelX), cy = Num(kWheelY);
  out += "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + Num(kWheelRadius) +
         "\" fill=\"#2f7a36\" stroke=\"#ffffff\" stroke-width=\"2\"/>\n";
  // The pitch, straight down the ground up.
  out += "<rect x=\"" + Num(kWheelX - 4) + "\" y=\"" + Num(kWheelY - 40) +
         "\" width=\"8\" height=\"40\" fill=\"#c8b27a\"/>\n";
  // A spoke's end is in units of the wheel's radius with y pointing up, while SVG's y points down,
  // hence the minus. An end of (0.5, 0.5) lands at x 170 + 65 = 235 and y 185 - 65 = 120.
  for (const WheelSpoke& s : WheelSpokes(balls, kWheelRimMetres)) {
    out += "<line x1=\"" + cx + "\" y1=\"" + cy + "\" x2=\"" +
           Num(kWheelX + s.end.x * kWheelRadius) + "\" y2=\"" +
           Num(kWheelY - s.end.y * kWheelRadius) + "\" stroke=\"" + Hex(RunsColour(s.runs)) +
           "\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
  }
  float y = kWheelY + kWheelRadius + 22;
  float x = kWheelX - 110;
  for (int runs : {1, 2, 4, 6}) {
    out += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y - 10) +
           "\" width=\"14\" height=\"10\" fill=\"" + Hex(RunsColour(runs)) + "\"/>\n";
    Text(out, x + 18, y, 12, "start", std::to_string(runs) + (runs == 1 ? " run" : " runs"));
    x += 58;
  }
}

void Bars(std::string& out, const std::vector<ChartBall>& balls, int overs) {
  std::vector<OverBar> bars = OverBars(balls, overs);
  // The scale's top is never below 6, so a quiet innings keeps low bars and the division below
  // cannot be by zero. With no over above 6, an over of 3 runs stands 210 * 3 / 6 = 105 high.
  int most = 6;
  for (const OverBar& b : bars) most = std::max(most, b.runs);
  out += "<line x1=\"" + Num(kBarsLeft) + "\" y1=\"" + Num(kBarsBottom) + "\" x2=\"" +
         Num(kBarsRight) + "\" y2=\"" + Num(kBarsBottom) + "\" stroke=\"#ffffff\"/>\n";
  Text(out, kBarsLeft, kBarsTop - 12, 14, "start", "runs per over (wickets in red)");
  // The axis and caption are drawn even without bars; returning here avoids dividing by zero for
  // the slot.
  if (bars.empty()) return;
  float slot = (kBarsRight - kBarsLeft) / float(bars.size());
  // A bar takes 70% of its slot, up to 40 wide, and is centred in it. Twenty overs give slots of
  // 20 and bars of 14; five give slots of 80, where 56 is cut to 40.
  float width = std::min(slot * 0.7f, 40.0f);
  for (size_t i = 0; i < bars.size(); ++i) {
    float h = (kBarsBottom - kBarsTop) * float(bars[i].runs) / float(most);
    float x = kBarsLeft + slot * float(i) + (slot - width) / 2;
    out += "<rect x=\"" + Num(x) + "\" y=\"" + Num(kBarsBottom - h) + "\" width=\"" + Num(width) +
           "\" height=\"" + Num(h) + "\" fill=\"#4d9fff\"/>\n";
    Text(out, x + width / 2, kBarsBottom - h - 4, 12, "middle", std::to_string(bars[i].runs));
    // Beyond 25 bars only every fifth over is numbered (5, 10, 15...), so that the labels do not
    // run together.
    if (bars.size() <= 25 || i % 5 == 4) {
      Text(out, x + width / 2, kBarsBottom + 16, 12, "middle", std::to_string(i + 1), "#bbbbbb");
    }
    // Dots stack upwards from above the run figure, 14 apart with a radius of 6, which leaves a
    // gap of 2 between them.
    for (int w = 0; w < bars[i].wickets; ++w) {
      out += "<circle cx=\"" + Num(x + width / 2) + "\" cy=\"" +
             Num(kBarsBottom - h - 22 - 14 * float(w)) + "\" r=\"6\" fill=\"#ff4040\"/>\n";
    }
  }
}

}  // namespace

std::vector<ChartBall> ChartBallsOf(const InningsRecord& innings) {
  std::vector<ChartBall> out;
  for (const BallRecord& b : innings.balls) {
    ChartBall c;
    c.over = b.over;
    // Extras count towards the over but not the bat: a no-ball hit for six gives runsOffBat 6 and
    // runs 7.
    c.runsOffBat = 6 * b.sixes + 4 * b.fours + b.ran;
    c.runs = c.runsOffBat + b.wides + b.noBalls;
    c.wickets = b.wickets;
    // A ball never released has no track, and its shot keeps ChartBall's default.
    if (b.track) c.shot = b.track->shot;
    out.push_back(c);
  }
  return out;
}

std::string MatchChartsSvg(const std::vector<MatchRecord>& matches) {
  // Rows are counted before anything is written because the opening tag carries the full height.
  // With no innings at all the picture still has the height of one row.
  int rows = 0;
  for (const MatchRecord& m : matches) rows += int(m.innings.size());
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kRowWidth) +
                    "\" height=\"" + Num(kRowHeight * float(std::max(rows, 1))) +
                    "\" font-family=\"DejaVu Sans, sans-serif\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#0b1a33\"/>\n";
  int row = 0;
  for (const MatchRecord& m : matches) {
    for (size_t i = 0; i < m.innings.size(); ++i) {
      const InningsRecord& in = m.innings[i];
      // `row` runs on across matches, unlike `i`, so a second match's first innings goes below the
      // first match's last.
      out += "<g transform=\"translate(0," + Num(kRowHeight * float(row++)) + ")\">\n";
      std::string title = "Seed " + std::to_string(m.seed) + ", " + m.modeName + ", innings " +
                          std::to_string(i + 1) + ": " +
                          (in.playerBats ? "Your Team" : "Opponent Team") + " " +
                          std::to_string(in.runs) + " - " + std::to_string(in.wickets);
      Text(out, 20, 30, 18, "start", title);
      std::vector<ChartBall> balls = ChartBallsOf(in);
      Wheel(out, balls);
      Bars(out, balls, m.oversPerInnings);
      out += "</g>\n";
    }
  }
  out += "</svg>\n";
  return out;
}

}  // namespace sim
