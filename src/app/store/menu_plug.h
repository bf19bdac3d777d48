// Plugs the store into the menu: its last choices, their saving, and the
// record book as the Records screen's lines.
#pragma once

#include "app/store/match_keeper.h"
#include "app/store/record_book.h"
#include "menu/menu_keeping.h"

namespace store {

menu::RecordsPage PageOf(const RecordBook& book);
// The keeper must outlive the plug; Unplug before it goes.
void PlugIntoMenu(MatchKeeper& keeper);
void UnplugFromMenu();

}  // namespace store
