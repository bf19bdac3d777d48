// What the menu keeps across runs, through whatever the app plugs in: the
// player's last choices, offered again at the next start, and the record book
// for the Records screen. Unplugged (the simulator, tests), the menu starts as
// its scene says and keeps nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace menu {

struct MenuChoices {
  std::optional<float> volume;
  std::optional<int> mode;
  std::optional<int> oversIndex;
  std::optional<int> level;
  std::optional<bool> bat;  // after a won toss
  bool operator==(const MenuChoices&) const = default;
};

// The record book in lines, as the Records screen shows it.
struct RecordsPage {
  struct Match {
    std::string title;
    std::vector<std::string> scorecard;  // the strip, then ball by ball
  };
  std::vector<std::string> summary;
  std::vector<Match> recent;  // newest first
};

struct Keeping {
  std::function<MenuChoices()> loadChoices;
  std::function<void(const MenuChoices&)> saveChoices;
  std::function<RecordsPage()> loadRecords;
};

// One for the process, as the match settings are.
Keeping& keeping();

}  // namespace menu
