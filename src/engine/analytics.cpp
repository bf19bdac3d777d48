#include "engine/analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

std::string JsonEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

bool Analytics::SetFile(const std::string& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    if (error) *error = "cannot append analytics to '" + path + "': " + std::strerror(errno);
    file_.clear();
    return false;
  }
  std::fclose(f);
  file_ = path;
  return true;
}

void Analytics::Record(std::string name, std::string category) {
  if (!file_.empty()) {
    // Open per event: events are rare and a crash must not lose the last ones.
    if (std::FILE* f = std::fopen(file_.c_str(), "a")) {
      std::fprintf(f, "{\"name\":\"%s\",\"category\":\"%s\"}\n", JsonEscape(name).c_str(),
                   JsonEscape(category).c_str());
      std::fclose(f);
    }
  }
  events_.push_back({std::move(name), std::move(category)});
}

}  // namespace engine
