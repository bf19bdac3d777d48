// Debug log lines. Kept in memory for tests and tools, echoed to stderr when asked.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  void Debug(std::string_view line);
  void Error(std::string_view line);
  // A run-time oddity a player can survive: logged the first time this log sees the line,
  // so one that comes back every frame leaves one line, not thousands.
  void Once(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  bool echo = false;

 private:
  std::vector<std::string> lines_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace engine
