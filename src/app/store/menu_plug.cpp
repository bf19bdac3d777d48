/*
 * Fills the menu's callbacks with lambdas that read and write the keeper's store, converting
 * between the store's types and the menu's.
 */
#include "app/store/menu_plug.h"

#include "app/store/record_book_text.h"

namespace store {

menu::RecordsPage PageOf(const RecordBook& book) {
  menu::RecordsPage page;
  // Refused rows come first, then a read error, then the summary.
  page.summary = book.refused;
  if (!book.error.empty()) page.summary.push_back(book.error);
  for (const std::string& line : SummaryLines(book)) page.summary.push_back(line);
  for (const MatchLine& m : book.recent) page.recent.push_back({MatchTitle(m), ScorecardLines(m)});
  return page;
}

void PlugIntoMenu(MatchKeeper& keeper) {
  menu::Keeping& k = menu::keeping();
  k.loadChoices = [&keeper] {
    std::vector<std::string> notes;
    Preferences p = keeper.store().ReadPreferences(&notes);
    for (const std::string& line : notes) keeper.Say(line);
    // Filled by position, here and in saveChoices: reordering the fields of either struct would
    // mix up the choices.
    return menu::MenuChoices{p.volume, p.mode, p.oversIndex, p.level, p.bat};
  };
  k.saveChoices = [&keeper](const menu::MenuChoices& c) {
    std::string error;
    if (!keeper.store().SavePreferences({c.volume, c.mode, c.oversIndex, c.level, c.bat}, &error))
      keeper.Say("records: the choices were not saved (" + error + ")");
  };
  k.loadRecords = [&keeper] {
    RecordBook book = keeper.store().ReadRecordBook();
    for (const std::string& line : book.refused) keeper.Say(line);
    return PageOf(book);
  };
}

void UnplugFromMenu() {
  // Drops the lambdas, and with them their references to the keeper.
  menu::keeping() = {};
}

}  // namespace store
