// What the game uses from the C++20 library that libc++ 13 (emscripten 3.1.6)
// lacks, given to every file of the WebAssembly build ahead of its own
// includes: three range algorithms, std::bit_cast and floating-point std::to_chars.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace std::ranges {

inline constexpr struct {
  template <class R, class Pred>
  constexpr bool operator()(R&& range, Pred pred) const {
    for (auto&& x : range)
      if (std::invoke(pred, x)) return true;
    return false;
  }
} any_of;

inline constexpr struct {
  template <class R, class T>
  constexpr auto operator()(R&& range, const T& value) const {
    return std::find(std::begin(range), std::end(range), value);
  }
} find;

inline constexpr struct {
  template <class A, class B, class Pred = std::equal_to<>, class ProjA = std::identity,
            class ProjB = std::identity>
  constexpr bool operator()(A&& a, B&& b, Pred pred = {}, ProjA pa = {}, ProjB pb = {}) const {
    auto i = std::begin(a), j = std::begin(b);
    for (; i != std::end(a) && j != std::end(b); ++i, ++j)
      if (!std::invoke(pred, std::invoke(pa, *i), std::invoke(pb, *j))) return false;
    return i == std::end(a) && j == std::end(b);
  }
} equal;

}  // namespace std::ranges

namespace std {

// libc++ 13 has <bit> without bit_cast; clang has the builtin it wraps.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
                is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace std

namespace owc_libcxx13 {

// The shortest decimal digits that read back as `v` (finite, > 0), with the
// power of ten of the first digit; of the candidates of that length the
// nearest, as std::to_chars chooses.
template <class T>
void ShortestDigits(T v, std::string* digits, int* exponent) {
  auto readsBack = [v](const std::string& d, int e) {
    std::string text = d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(e);
    if constexpr (sizeof(T) == sizeof(float))
      return std::strtof(text.c_str(), nullptr) == v;
    else
      return std::strtod(text.c_str(), nullptr) == v;
  };
  const int most = sizeof(T) == sizeof(float) ? 9 : 17;
  for (int p = 1; p <= most; ++p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, double(v));
    std::string d(1, buf[0]);
    const char* e = buf + 1;
    if (*e == '.')
      for (++e; *e >= '0' && *e <= '9'; ++e) d += *e;
    const int exp10 = std::atoi(e + 1);
    std::string chosen;
    if (readsBack(d, exp10)) {
      chosen = d;
    } else {
      // At a power of two the round-trip interval is lopsided: a neighbour of
      // the nearest may still read back.
      for (int step : {1, -1}) {
        std::string n = d;
        int i = int(n.size()) - 1;
        if (step > 0) {
          while (i >= 0 && n[i] == '9') n[i--] = '0';
          if (i < 0) continue;
          ++n[i];
        } else {
          while (i >= 0 && n[i] == '0') n[i--] = '9';
          if (i < 0 || (i == 0 && n[0] == '1' && n.size() > 1)) continue;
          --n[i];
        }
        if (readsBack(n, exp10)) {
          chosen = n;
          break;
        }
      }
    }
    if (!chosen.empty()) {
      while (chosen.size() > 1 && chosen.back() == '0') chosen.pop_back();
      *digits = chosen;
      *exponent = exp10;
      return;
    }
  }
}

// `v` in fixed notation from its shortest digits `d` and exponent `e`. A whole
// number longer than its shortest digits is written exactly, not padded with
// zeros: of the representations of that length it is the nearest.
inline std::string Fixed(double v, const std::string& d, int e) {
  const int n = int(d.size());
  if (e < 0) return "0." + std::string(size_t(-e - 1), '0') + d;
  if (n <= e + 1) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  return d.substr(0, size_t(e + 1)) + "." + d.substr(size_t(e + 1));
}

inline std::string Scientific(const std::string& d, int e) {
  std::string out = d.substr(0, 1);
  if (d.size() > 1) out += "." + d.substr(1);
  char buf[8];
  std::snprintf(buf, sizeof buf, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  return out + buf;
}

template <class T>
std::to_chars_result ToChars(char* first, char* last, T v, bool fixedOnly) {
  std::string text = std::signbit(v) ? "-" : "";
  if (v == 0) {
    text += "0";
  } else {
    std::string d;
    int e = 0;
    ShortestDigits(v < 0 ? -v : v, &d, &e);
    std::string f = Fixed(double(v < 0 ? -v : v), d, e);
    std::string s = Scientific(d, e);
    text += fixedOnly || f.size() <= s.size() ? f : s;
  }
  if (text.size() > size_t(last - first)) return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

// strtod/strtof held to what std::from_chars takes: no leading space or plus
// sign and no hexadecimal ("0x1p3" reads as 0, stopping at the x). Out of
// range leaves `value` as it was.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' ||
                     *p == 'I' || *p == 'n' || *p == 'N'))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  if (p[0] == '0' && p + 1 != last && (p[1] == 'x' || p[1] == 'X')) text.resize(p - first + 1);
  char* end = nullptr;
  errno = 0;
  T v;
  if constexpr (sizeof(T) == sizeof(float))
    v = std::strtof(text.c_str(), &end);
  else
    v = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // A subnormal result is a value, as std::from_chars gives it; zero or
  // infinity from digits that are neither is out of range.
  if (errno == ERANGE && (v == 0 || std::isinf(v))) return {stop, std::errc::result_out_of_range};
  value = v;
  return {stop, std::errc{}};
}

}  // namespace owc_libcxx13

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& v) {
  return owc_libcxx13::FromChars(first, last, v);
}
inline from_chars_result from_chars(const char* first, const char* last, float& v) {
  return owc_libcxx13::FromChars(first, last, v);
}
inline to_chars_result to_chars(char* first, char* last, double v) {
  return owc_libcxx13::ToChars(first, last, v, false);
}
inline to_chars_result to_chars(char* first, char* last, float v) {
  return owc_libcxx13::ToChars(first, last, v, false);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format f) {
  return owc_libcxx13::ToChars(first, last, v, f == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, float v, chars_format f) {
  return owc_libcxx13::ToChars(first, last, v, f == chars_format::fixed);
}

}  // namespace std
