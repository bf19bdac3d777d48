/*
 * Builds JSON text by appending to one string, with a stack of open containers deciding commas,
 * line breaks and indentation. Keys and values pass through BeforeValue for their separator, and
 * Key sets a flag that makes the value after it skip that step. Every Open needs its matching
 * Close.
 */
#include "app/sim/json_writer.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace sim {

std::string JsonString(std::string_view s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonWriter JsonWriter::Inside(int depth, bool innermostEmpty) {
  JsonWriter j;
  // Only the innermost level can count as empty; the outer ones already hold the container being
  // continued, so their next entry needs a comma.
  for (int i = 0; i < depth; ++i) j.levels_.push_back({false, i + 1 == depth && innermostEmpty});
  return j;
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& l = levels_.back();
  if (!l.empty) out_ += l.compact ? ", " : ",";
  if (!l.compact) {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }
  l.empty = false;
}

void JsonWriter::Open(char bracket, bool compact) {
  BeforeValue();
  out_ += bracket;
  // Inside a one-line container everything stays on the line.
  bool inCompact = !levels_.empty() && levels_.back().compact;
  levels_.push_back({compact || inCompact});
}

void JsonWriter::Close(char bracket) {
  Level l = levels_.back();
  levels_.pop_back();
  // The level is popped before indenting, so the bracket lines up with the parent's entries:
  // closing the second of two levels indents by 2. An empty container closes on its opening line.
  if (!l.compact && !l.empty) {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }
  out_ += bracket;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ += JsonString(key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Raw(std::string_view s) {
  BeforeValue();
  out_ += s;
}

void JsonWriter::String(std::string_view s) {
  Raw(JsonString(s));
}

void JsonWriter::Int(long long v) {
  Raw(std::to_string(v));
}

void JsonWriter::Number(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  Raw(buf);
}

void JsonWriter::Bool(bool v) {
  Raw(v ? "true" : "false");
}

void JsonWriter::Null() {
  Raw("null");
}

}  // namespace sim
