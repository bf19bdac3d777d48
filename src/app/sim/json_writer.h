// A small JSON writer with a fixed key order (the order of the calls) and
// fixed number formats, so that equal data always gives equal bytes.
// Containers opened `compact` go on one line; the others one entry a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json_escape.h"

namespace sim {

class JsonWriter {
 public:
  void BeginObject(bool compact = false) { Open('{', compact); }
  void EndObject() { Close('}'); }
  void BeginArray(bool compact = false) { Open('[', compact); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view s);
  void Int(long long v);
  // Fixed decimals.
  void Number(double v, int decimals);
  void Bool(bool v);
  void Null();

  const std::string& str() const { return out_; }

 private:
  struct Level {
    bool compact;
    bool empty = true;
  };
  void Open(char bracket, bool compact);
  void Close(char bracket);
  // Separator and indentation before a value (not after a key).
  void BeforeValue();
  void Raw(std::string_view s);

  std::string out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

using engine::JsonEscape;

}  // namespace sim
