/*
 * Opens the store in a folder and saves finished matches into it. Notes from opening and errors
 * from saving both reach the caller's stream through Say.
 */
#include "app/store/match_keeper.h"

#include <ctime>
#include <vector>

namespace store {

MatchKeeper::MatchKeeper(const std::filesystem::path& dir, std::ostream& say) : say_(say) {
  std::vector<std::string> notes;
  store_ = Store::OpenIn(dir, &notes);
  for (const std::string& line : notes) Say(line);
}

bool MatchKeeper::Finished(const sim::MatchRecord& m, std::optional<uint64_t> seed) {
  if (!IsResult(m)) return false;
  std::string error;
  if (store_.SaveMatch(m, {NowUtc(), seed}, &error)) return true;
  Say("records: the match was not saved (" + error + "); earlier records are kept");
  return false;
}

// The same trouble on every match of a long run is said once.
void MatchKeeper::Say(const std::string& line) {
  // Only the latest line is remembered: A, A, B, A prints A, B, A.
  if (line == lastLine_) return;
  lastLine_ = line;
  say_ << line << std::endl;
}

std::string NowUtc() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  // The _r form fills our own struct, not a shared static one.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

}  // namespace store
