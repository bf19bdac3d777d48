// Opens the store's pages. Addresses come from settings, never from player
// input, and only http(s) addresses are ever handed on; the platform opens
// them (a browser), the null platform only records them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class StoreLink {
 public:
  std::string rateAddress = "https://play.example.com/store/apps/details?id=onewicket.cricket";
  std::string moreGamesAddress = "https://play.example.com/store/apps/dev?id=onewicket";

  void OpenRatingPage() { Open(rateAddress); }
  void ShowMoreGames() { Open(moreGamesAddress); }

  const std::vector<std::string>& opened() const { return opened_; }
  // The window platform sets this to its URL opener.
  std::function<void(const std::string&)> opener;

  static bool IsWebAddress(const std::string& address);

 private:
  void Open(const std::string& address);
  std::vector<std::string> opened_;
};

}  // namespace engine
