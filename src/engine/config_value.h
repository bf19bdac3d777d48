// A read-only view of one value of a scene file, so that component field
// tables need not see the file format's library.
#pragma once

#include <string>

namespace engine {

class ConfigValue {
 public:
  explicit ConfigValue(const void* node) : node_(node) {}

  bool IsArray() const;

  bool GetNumber(double& out) const;
  bool GetInteger(long long& out) const;
  bool GetBool(bool& out) const;
  bool GetString(std::string& out) const;
  int size() const;  // arrays
  ConfigValue operator[](int i) const;
  // "line 12, column 5" where the value stands in its file.
  std::string where() const;
  // What the value is, for error messages: "a string", "an array of 2", ...
  std::string describe() const;

 private:
  const void* node_;
};

}  // namespace engine
