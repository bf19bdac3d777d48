#include "engine/format.h"

#include <algorithm>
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

// `text` is a plain decimal as std::to_chars writes it in fixed notation. Views and one digit
// string, which a short number keeps without allocating: the speed meter writes one each sample.
std::string Apply(std::string_view text, const Pattern& p) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto places = static_cast<size_t>(p.maxDecimals);

  // The whole digits and `places` decimals, padded with zeros.
  std::string digits(whole);
  digits.append(decimals.substr(0, places));
  digits.append(places - std::min(places, decimals.size()), '0');
  // Round on the decimal digits: half away from zero on the magnitude.
  if (decimals.size() > places && decimals[places] >= '5') {
    size_t i = digits.size();
    for (; i > 0 && digits[i - 1] == '9'; --i) digits[i - 1] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  std::string_view all = digits;
  std::string_view wholeShown = all.substr(0, all.size() - places);
  std::string_view decimalsShown = all.substr(all.size() - places);

  wholeShown.remove_prefix(std::min(wholeShown.find_first_not_of('0'), wholeShown.size()));
  while (decimalsShown.size() > static_cast<size_t>(p.minDecimals) && decimalsShown.back() == '0')
    decimalsShown.remove_suffix(1);

  bool shownNonZero = all.find_first_not_of('0') != std::string_view::npos;
  std::string out = negative && shownNonZero ? "-" : "";
  if (wholeShown.size() < static_cast<size_t>(p.minWhole))
    out.append(p.minWhole - wholeShown.size(), '0');
  out += wholeShown;
  if (!decimalsShown.empty()) {
    out += '.';
    out += decimalsShown;
  }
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
