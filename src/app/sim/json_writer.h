// A small JSON writer with a fixed key order (the order of the calls) and
// fixed number formats, so that equal data always gives equal bytes.
// Containers opened `compact` go on one line; the others one entry a line.
// nlohmann-json writes the strings; its own layouts (all on one line, or every value on a line
// of its own) and its shortest-form numbers are not this document's, so the layout is kept here.
// A long document can be written in pieces: Take hands over what is written so
// far, and a writer made with Inside carries on within containers another one
// opened, so the pieces join into the bytes one writer would have made.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

class JsonWriter {
 public:
  JsonWriter() = default;
  // Within `depth` one-entry-a-line containers; `innermostEmpty` when nothing is in the last yet.
  static JsonWriter Inside(int depth, bool innermostEmpty);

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
  // What is written so far, leaving the writer empty but in the same place.
  std::string Take() { return std::exchange(out_, {}); }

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

// `s` as a quoted JSON string. Bytes that are not UTF-8 become U+FFFD, so the document stays
// valid JSON whatever a scene names.
std::string JsonString(std::string_view s);

}  // namespace sim
