/*
 * Shows the record book in pages of matches and a match's scorecard in pages of lines. Open loads
 * a copy of the book, and the other methods work on that copy until the next Open. first_ is the
 * book index of the page's first match, match_ the open match or -1, and line_ the first scorecard
 * line shown. The paging methods move one of these and then redraw.
 */
#include "menu/records_screen.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui/text.h"

using engine::Show;

namespace {

// Joins up to count lines starting at from; a range that runs past the end is cut short.
std::string Joined(const std::vector<std::string>& lines, size_t from, size_t count) {
  std::string out;
  for (size_t i = from; i < lines.size() && i < from + count; ++i) {
    if (!out.empty()) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace

void RecordsScreen::Fields(engine::FieldSet<RecordsScreen>& f) {
  f.Required("SummaryText", &RecordsScreen::SummaryText);
  f.Required("MatchButtons", &RecordsScreen::MatchButtons);
  f.Required("MatchLabels", &RecordsScreen::MatchLabels);
  f.Required("PageText", &RecordsScreen::PageText);
  f.Required("ScorecardPanel", &RecordsScreen::ScorecardPanel);
  f.Required("ScorecardText", &RecordsScreen::ScorecardText);
  f("ScorecardLinesShown", &RecordsScreen::ScorecardLinesShown);
}

void RecordsScreen::Methods(engine::MethodSet<RecordsScreen>& m) {
  m("Open", &RecordsScreen::Open);
  m("OlderPage", &RecordsScreen::OlderPage);
  m("NewerPage", &RecordsScreen::NewerPage);
  m("OpenMatch", &RecordsScreen::OpenMatch);
  m("CloseMatch", &RecordsScreen::CloseMatch);
  m("ScorecardDown", &RecordsScreen::ScorecardDown);
  m("ScorecardUp", &RecordsScreen::ScorecardUp);
}

void RecordsScreen::Open() {
  const menu::Keeping& keeping = menu::keeping();
  // Without a load hook the book is empty, and the screen shows the line below and no matches.
  book_ = keeping.loadRecords ? keeping.loadRecords() : menu::RecordsPage{};
  if (book_.summary.empty()) book_.summary.push_back("No finished matches yet.");
  first_ = 0;
  SummaryText->text = Joined(book_.summary, 0, book_.summary.size());
  // Drops match_, an index into the book just replaced, before anything can use it on the new one.
  CloseMatch();
  ShowPage();
}

// A page has as many matches as there are buttons; buttons past the last match are hidden.
void RecordsScreen::ShowPage() {
  const int slots = static_cast<int>(MatchButtons.size());
  const int total = static_cast<int>(book_.recent.size());
  for (int i = 0; i < slots; ++i) {
    const int at = first_ + i;
    Show(MatchButtons[i], at < total);
    if (at < total && i < static_cast<int>(MatchLabels.size()))
      MatchLabels[i]->text = book_.recent[at].title;
  }
  // With 5 buttons and 12 matches the pages read 1-5, 6-10 and 11-12 of 12; the min stops the last
  // at 12 instead of 15.
  PageText->text = total == 0 ? ""
                              : std::to_string(first_ + 1) + "-" +
                                    std::to_string(std::min(first_ + slots, total)) + " of " +
                                    std::to_string(total);
}

void RecordsScreen::OlderPage() {
  const int slots = static_cast<int>(MatchButtons.size());
  // Moves only if a match lies beyond this page: with 5 buttons and 12 matches, first_ stops at
  // 10.
  if (first_ + slots < static_cast<int>(book_.recent.size())) first_ += slots;
  ShowPage();
}

void RecordsScreen::NewerPage() {
  first_ = std::max(0, first_ - static_cast<int>(MatchButtons.size()));
  ShowPage();
}

void RecordsScreen::OpenMatch(int slot) {
  const int at = first_ + slot;
  // Ignores a negative slot and one past the last match, which would index outside recent.
  if (slot < 0 || at >= static_cast<int>(book_.recent.size())) return;
  match_ = at;
  // A scorecard opens at its top, wherever the last one was left.
  line_ = 0;
  Show(ScorecardPanel, true);
  ShowScorecard();
}

void RecordsScreen::CloseMatch() {
  match_ = -1;
  Show(ScorecardPanel, false);
}

void RecordsScreen::ShowScorecard() {
  if (match_ < 0) return;
  const menu::RecordsPage::Match& m = book_.recent[match_];
  // The title is put before the lines on each redraw, so it stays on top while they page.
  ScorecardText->text = m.title + "\n" + Joined(m.scorecard, line_, ScorecardLinesShown);
}

void RecordsScreen::ScorecardDown() {
  if (match_ < 0) return;
  const int lines = static_cast<int>(book_.recent[match_].scorecard.size());
  // With 40 lines and 16 shown, line_ goes 0, 16, 32 and stays there, since 48 is past the end.
  if (line_ + ScorecardLinesShown < lines) line_ += ScorecardLinesShown;
  ShowScorecard();
}

void RecordsScreen::ScorecardUp() {
  line_ = std::max(0, line_ - ScorecardLinesShown);
  ShowScorecard();
}
