#include "engine/scene_text_check.h"

#include <cstdint>

namespace engine {
namespace {

// Bytes in the UTF-8 sequence at t[i], or 0 when it is not one (a stray
// continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
size_t Utf8Length(std::string_view t, size_t i) {
  const unsigned char c = static_cast<unsigned char>(t[i]);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0Fu;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > t.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char d = static_cast<unsigned char>(t[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (d & 0x3Fu);
  }
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

enum class State { Code, Comment, Basic, Literal, MlBasic, MlLiteral };

bool IsBareKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

}  // namespace

std::string CheckSceneText(std::string_view t) {
  if (t.size() > kMaxSceneFileBytes) {
    return "the text is " + std::to_string(t.size()) + " bytes, more than the " +
           std::to_string(kMaxSceneFileBytes) + " a scene file may have";
  }
  State s = State::Code;
  int line = 1;
  std::string open;   // brackets and braces open at this point, innermost last
  bool atKey = true;  // where a key stands: a line's start, a table header, an inline table
  char prev = '\n';   // the last character of code that is not a blank
  int keyParts = 1;
  // Set where a key must begin: after a line's start, a header's '[', an inline table's '{'
  // or ',', a key's '.'. The parser takes whatever comes next for the key's first character
  // ("[=" or "a.]" are undefined behaviour to it), so only one that can begin a key may.
  char keyAfter = '\n';
  bool valueNext = false;   // after '=': a value must follow, not the end of one
  bool valueStart = false;  // a value begins at the next character that is not blank
  // Inside a value that is no string, array or inline table (a number, true, a date): the
  // parser reads it up to the next blank, ']', '}', ',' or '#', whatever it holds, so
  // nothing in it is structure, and a quote in it opens no string.
  bool bare = false;
  auto fail = [&](const std::string& what) { return "line " + std::to_string(line) + ": " + what; };
  auto newline = [&] {
    prev = '\n';
    if (open.empty()) {
      atKey = true;
      keyParts = 1;
      keyAfter = '\n';
    }
  };

  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const size_t n = Utf8Length(t, i);
      if (n == 0) return fail("the text is not UTF-8");
      if (s == State::Code) {
        return fail(
            "a character outside plain ASCII stands outside a string or a comment (names and "
            "keys are plain ASCII; put other text in quotes)");
      }
      i += n - 1;
      continue;
    }
    if (c == '\n') ++line;
    auto starts = [&](const char* three) { return t.substr(i, 3) == three; };
    switch (s) {
      case State::Comment:
        if (c == '\n') {
          s = State::Code;
          newline();
        }
        break;
      case State::Basic:
        if (c == '\\') {
          // As in a multi-line string below: what follows a backslash and blanks is ASCII.
          size_t j = i + 1;
          while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
          if (j < t.size() && static_cast<unsigned char>(t[j]) >= 0x80)
            return fail("a character outside plain ASCII right after a backslash");
          if (i + 1 < t.size() && t[i + 1] != '\n') ++i;
        } else if (c == '"' || c == '\n') {
          s = State::Code;
          if (c == '\n') newline();
        }
        break;
      case State::Literal:
        if (c == '\'' || c == '\n') {
          s = State::Code;
          if (c == '\n') newline();
        }
        break;
      case State::MlBasic:
        if (c == '\\') {
          // The parser asks of the first character after a backslash and any blanks whether
          // it is a blank too (a backslash may end a line), which for some characters above
          // 0x7f is undefined: that character must be plain ASCII. A backslash ending a line
          // drops the line ends and blanks after it as well, up to the next other character.
          size_t j = i + 1;
          while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r')) ++j;
          const bool endsLine = j < t.size() && t[j] == '\n';
          if (endsLine) {
            while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r' || t[j] == '\n'))
              line += t[j++] == '\n';
          }
          if (j < t.size() && static_cast<unsigned char>(t[j]) >= 0x80)
            return fail("a character outside plain ASCII right after a backslash");
          i = endsLine ? j - 1 : i + 1;
        } else if (starts("\"\"\"")) {
          s = State::Code;
          i += 2;
        }
        break;
      case State::MlLiteral:
        if (starts("'''")) {
          s = State::Code;
          i += 2;
        }
        break;
      case State::Code:
        // Control characters and a carriage return not ending a line are no text the
        // parser expects between tokens (it assumes them away).
        if ((c == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n')) ||
            (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') ||
            c == 0x7f)
          return fail("a control character outside a string");
        if (c == ' ' || c == '\t' || c == '\r') {
          bare = false;
          break;
        }
        if (valueNext) {
          valueNext = false;
          if (c == '\n' || c == '#' || c == ',' || c == ']' || c == '}') {
            if (c == '\n') --line;
            return fail("a key with no value after its '='");
          }
        }
        if (keyAfter != 0) {
          const bool begins = IsBareKeyChar(c) || c == '"' || c == '\'' ||
                              (keyAfter == '\n' && (c == '[' || c == '#' || c == '\n')) ||
                              (keyAfter == '[' && c == '[' && open.size() == 1) ||
                              (keyAfter == '{' && c == '}');
          if (!begins && c == '\n') --line;  // the line it ends
          if (!begins) {
            return fail((c == '\n' ? std::string("the line's end") : std::string("'") + c + "'") +
                        " where a key should begin (a letter, digit, '_', '-' or a quote)");
          }
          keyAfter = 0;
        }
        if (valueStart && c != '\n' && c != '#') {
          valueStart = false;
          bare = c != '[' && c != '{' && c != '"' && c != '\'' && c != ']' && c != '}' && c != ',';
        }
        if (bare) {
          // Dates and times are no scene value, and the parser's reading of a broken one is
          // undefined: a ':' or a '-' after a digit (not an exponent's) only ever starts one.
          if (c == ':' || (c == '-' && prev >= '0' && prev <= '9'))
            return fail("a date or time, which no scene field takes");
          if (c != '\n' && c != ']' && c != '}' && c != ',' && c != '#') {
            prev = c;
            continue;
          }
          bare = false;
        }
        if (c == '#') {
          s = State::Comment;
          break;
        }
        if (c == '"' || c == '\'') {
          // A string opens only where a value or a key may start: "-'" is no string to the
          // parser, and what follows it must not pass for one here.
          const bool opens = prev == '\n' || prev == '=' || prev == '[' || prev == ',' ||
                             prev == '{' || (prev == '.' && atKey);
          prev = c;
          if (!opens) break;
          if (starts(c == '"' ? "\"\"\"" : "'''")) {
            s = c == '"' ? State::MlBasic : State::MlLiteral;
            i += 2;
          } else {
            s = c == '"' ? State::Basic : State::Literal;
          }
          break;
        }
        switch (c) {
          case '\n':
            newline();
            continue;
          case '[':
          case '{':
            // A table header's brackets stand at a line's start; any other is an array.
            if (c == '{' || !(atKey && open.find('{') == std::string::npos &&
                              (prev == '\n' || (prev == '[' && open.size() == 1)))) {
              atKey = c == '{';
            }
            if (atKey) keyAfter = c;
            valueStart = c == '[' && !atKey;
            keyParts = 1;
            open += c;
            if (static_cast<int>(open.size()) > kMaxValueNesting) {
              return fail("more than " + std::to_string(kMaxValueNesting) +
                          " arrays or inline tables inside one another");
            }
            break;
          case ']':
          case '}':
            // The parser takes a '}' in an array (or a ']' in a table) for a value.
            if (open.empty() || open.back() != (c == ']' ? '[' : '{'))
              return fail(std::string("a '") + c + "' that closes nothing open");
            open.pop_back();
            atKey = false;
            break;
          case ',':
            if (open.empty()) {
              prev = 'x';  // no list to separate: not where a string may open
              continue;
            }
            atKey = open.back() == '{';
            valueStart = !atKey;
            if (atKey) {
              keyParts = 1;
              keyAfter = ',';
            }
            break;
          case '=':
            // Only a key's '=' starts a value; any other is part of a broken one, which the
            // parser reads on through, quotes and all.
            if (!atKey) {
              prev = 'x';
              continue;
            }
            atKey = false;
            valueNext = valueStart = true;
            break;
          case '.':
            if (atKey && ++keyParts > kMaxKeyParts)
              return fail("a key of more than " + std::to_string(kMaxKeyParts) + " dotted parts");
            if (atKey) keyAfter = '.';
            break;
          default:
            break;
        }
        prev = c;
        break;
    }
  }
  return {};
}

}  // namespace engine
