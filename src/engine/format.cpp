#include "engine/format.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

struct Pattern {
  int minWhole = 0;     // whole-number digits always shown
  int minDecimals = 0;  // decimals always shown
  int maxDecimals = 0;
};

std::optional<Pattern> ParsePattern(std::string_view f) {
  if (f.empty()) return std::nullopt;
  for (char c : f) {
    if (c != '#' && c != '0' && c != '.') return std::nullopt;
  }
  size_t point = f.find('.');
  if (point != std::string_view::npos && f.find('.', point + 1) != std::string_view::npos)
    return std::nullopt;
  std::string_view whole = f.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? "" : f.substr(point + 1);
  Pattern p;
  if (size_t z = whole.find('0'); z != std::string_view::npos)
    p.minWhole = static_cast<int>(whole.size() - z);
  if (size_t z = decimals.rfind('0'); z != std::string_view::npos)
    p.minDecimals = static_cast<int>(z + 1);
  p.maxDecimals = static_cast<int>(decimals.size());
  return p;
}

// `text` is a plain decimal as std::to_chars writes it in fixed notation.
std::string Apply(std::string_view text, const Pattern& p) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  std::string decimals(point == std::string_view::npos ? "" : text.substr(point + 1));

  // Round on the decimal digits: half away from zero on the magnitude.
  bool roundUp =
      static_cast<int>(decimals.size()) > p.maxDecimals && decimals[p.maxDecimals] >= '5';
  decimals.resize(p.maxDecimals, '0');
  std::string digits = whole + decimals;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  whole = digits.substr(0, digits.size() - p.maxDecimals);
  decimals = digits.substr(digits.size() - p.maxDecimals);

  whole.erase(0, whole.find_first_not_of('0'));
  if (static_cast<int>(whole.size()) < p.minWhole) whole.insert(0, p.minWhole - whole.size(), '0');
  while (static_cast<int>(decimals.size()) > p.minDecimals && decimals.back() == '0')
    decimals.pop_back();

  bool shownNonZero = digits.find_first_not_of('0') != std::string::npos;
  std::string out = negative && shownNonZero ? "-" : "";
  out += whole;
  if (!decimals.empty()) out += "." + decimals;
  return out;
}

template <class F>
std::string Format(F value, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Room for the widest fixed-notation double: about 310 whole digits or 330 decimals.
  char buf[400];
  std::optional<Pattern> p = ParsePattern(format);
  auto r = p ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
             : std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, r.ptr - buf);
  return p ? Apply(text, *p) : std::string(text);
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
  return Format(value, format);
}
std::string FormatNumber(float value, std::string_view format) {
  return Format(value, format);
}

}  // namespace engine
