/*
 * Escapes the text byte by byte in one pass; bytes from 0x20 up, other than quote and backslash,
 * are copied, so UTF-8 passes through whole.
 */
#include "engine/json_escape.h"

#include <cstdio>

namespace engine {

std::string JsonEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  // Unsigned, or bytes from 0x80 up could be negative and pass for control characters.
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

}  // namespace engine
