/*
 * Turns recorded balls and result-panel texts into short phrases and values, keeping no state
 * between calls. DescribeBall ranks what happened on a delivery and joins the pieces, while
 * FigureOf and PlayerWon search text and answer empty when it holds nothing they recognise.
 */
#include "app/sim/ball_outcome.h"

#include <array>
#include <cctype>

namespace sim {

std::string DescribeBall(const BallRecord& b, bool practice) {
  if (practice) return b.struck ? "struck" : "missed";
  std::string extras;
  if (b.wides > 0) extras = "wide";
  if (b.noBalls > 0) extras += extras.empty() ? "no-ball" : " + no-ball";
  std::string what;
  // The first match wins: a wicket hides runs, and a six hides a four or running. With wides 1 and
  // ran 2 the text becomes "wide, 2 runs".
  if (b.wickets > 0) {
    what = b.dismissal.empty() ? "OUT" : "OUT (" + b.dismissal + ")";
  } else if (b.sixes > 0) {
    what = "SIX";
  } else if (b.fours > 0) {
    what = "FOUR";
  } else if (b.ran > 0) {
    what = b.ran == 1 ? "1 run" : std::to_string(b.ran) + " runs";
  }
  if (what.empty() && !extras.empty()) return extras;
  if (what.empty()) what = b.struck ? "no run" : "dot ball, beaten";
  std::string text = extras.empty() ? what : extras + ", " + what;
  if (b.freeHit) text = "free hit: " + text;
  return text;
}

const char* DifficultyName(int level) {
  static constexpr std::array<const char*, 3> kNames{"Easy", "Medium", "Hard"};
  return level >= 0 && level < 3 ? kNames[level] : "?";
}

// Skips spaces after the first colon, takes an optional minus and stops at the first character
// that is not a digit, so "Overs: 3.2" gives 3.
std::optional<int> FigureOf(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  size_t i = colon + 1;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  int v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

std::optional<bool> PlayerWon(const MatchRecord& m) {
  if (!m.result) return std::nullopt;
  const std::string& v = m.result->verdict;
  // The search is case-sensitive, and a verdict holding both words counts as won.
  if (v.find("WIN") != std::string::npos) return true;
  if (v.find("LOSE") != std::string::npos) return false;
  return std::nullopt;
}

}  // namespace sim
