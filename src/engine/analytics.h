// Analytics events (a name and a category), kept in order in memory and,
// when a file is set, appended to it as JSON lines.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AnalyticsEvent {
  std::string name;
  std::string category;
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  void Record(std::string name, std::string category);
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

  // Returns false, with a reason, when the file cannot be opened for appending;
  // events are then kept in memory only.
  bool SetFile(const std::string& path, std::string* error = nullptr);
  const std::string& file() const { return file_; }
  // Why the file was given up: set when it could not be set, or when an append
  // failed later (the folder went, the disk filled). Said once in the runtime's
  // log; the events go on in memory.
  const std::string& error() const { return error_; }

 private:
  std::vector<AnalyticsEvent> events_;
  std::string file_;
  std::string error_;
};

}  // namespace engine
