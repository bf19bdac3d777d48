#include "engine/analytics.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/runtime.h"

namespace engine {

bool Analytics::SetFile(const std::string& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    error_ = "cannot append analytics to '" + path + "': " + std::strerror(errno);
    if (error) *error = error_;
    file_.clear();
    return false;
  }
  std::fclose(f);
  file_ = path;
  error_.clear();
  return true;
}

void Analytics::Record(std::string name, std::string category) {
  if (!file_.empty()) {
    // Open per event: events are rare and a crash must not lose the last ones.
    // One JSON object a line, keys in this order.
    const std::string line = nlohmann::ordered_json{{"name", name}, {"category", category}}.dump(
                                 -1, ' ', false, nlohmann::json::error_handler_t::replace) +
                             '\n';
    std::FILE* f = std::fopen(file_.c_str(), "a");
    bool written = f && std::fputs(line.c_str(), f) >= 0;
    if (f && std::fclose(f) != 0) written = false;
    if (!written) {
      // Given up at the first failure: one message, not one per event.
      error_ = "analytics file '" + file_ + "' can no longer be written (" + std::strerror(errno) +
               "); keeping events in memory only";
      file_.clear();
      if (Runtime::HasCurrent()) Runtime::Current().log().Error(error_);
    }
  }
  events_.push_back({std::move(name), std::move(category)});
}

}  // namespace engine
