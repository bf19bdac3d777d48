/*
 * Casts the stored untyped pointer back to a toml++ node and reads it by kind. The getters return
 * false on a mismatch, though whole numbers pass between integer and floating point. The node is
 * neither owned nor checked for null, so it must exist and outlive the view.
 */
#include "engine/config_value.h"

#include <toml++/toml.h>
#include <cmath>

namespace engine {

static const toml::node* N(const void* p) {
  return static_cast<const toml::node*>(p);
}

bool ConfigValue::IsArray() const {
  return N(node_)->is_array();
}

bool ConfigValue::GetNumber(double& out) const {
  if (auto v = N(node_)->value<double>(); v && N(node_)->is_number()) {
    // TOML allows inf and nan; both are refused here, leaving out unchanged.
    if (!std::isfinite(*v)) return false;
    out = *v;
    return true;
  }
  return false;
}

bool ConfigValue::GetInteger(long long& out) const {
  if (N(node_)->is_integer()) {
    out = *N(node_)->value<int64_t>();
    // By now out is written, so it may hold an out-of-range value when this returns false.
    return out >= INT32_MIN && out <= INT32_MAX;
  }
  // 3.0 is accepted as 3; 3.5 is not.
  if (N(node_)->is_floating_point()) {
    double d = *N(node_)->value<double>();
    // The range is tested before the cast, which is undefined for doubles that long long cannot
    // hold.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2147483647.0) {
      out = static_cast<long long>(d);
      return true;
    }
  }
  return false;
}

bool ConfigValue::GetBool(bool& out) const {
  if (!N(node_)->is_boolean()) return false;
  out = *N(node_)->value<bool>();
  return true;
}

bool ConfigValue::GetString(std::string& out) const {
  if (!N(node_)->is_string()) return false;
  out = *N(node_)->value<std::string>();
  return true;
}

int ConfigValue::size() const {
  auto* a = N(node_)->as_array();
  return a ? static_cast<int>(a->size()) : 0;
}

ConfigValue ConfigValue::operator[](int i) const {
  // Call this only on an array, with i from 0 to size() - 1: as_array() returns null for other
  // kinds.
  return ConfigValue(N(node_)->as_array()->get(static_cast<size_t>(i)));
}

std::string ConfigValue::where() const {
  const auto& src = N(node_)->source();
  return "line " + std::to_string(src.begin.line) + ", column " + std::to_string(src.begin.column);
}

std::string ConfigValue::describe() const {
  const toml::node* n = N(node_);
  if (n->is_string()) return "a string";
  if (n->is_integer() || n->is_floating_point()) return "a number";
  if (n->is_boolean()) return "true/false";
  if (n->is_array()) return "an array of " + std::to_string(size());
  if (n->is_table()) return "a table";
  return "a date or time";
}

}  // namespace engine
