// Writes std::to_chars of a table of awkward numbers, float and double, in the
// shortest and the fixed forms, and what std::from_chars makes of awkward
// texts. Built natively and for WebAssembly (where the floating-point
// to_chars and from_chars are the project's own, src/app/web/compat) the two
// outputs must be the same bytes.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

template <class T>
void Write(T v) {
  char buf[512];
  auto shortest = std::to_chars(buf, buf + sizeof buf, v);
  std::printf("%.*s", int(shortest.ptr - buf), buf);
  auto fixed = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::printf(" %.*s\n", int(fixed.ptr - buf), buf);
}

template <class T>
void WriteAll() {
  const T table[] = {T(0),
                     -T(0),
                     T(1),
                     T(-1),
                     T(0.1),
                     T(0.2),
                     T(1) / T(3),
                     T(2) / T(3),
                     T(123.456),
                     T(1e-7),
                     T(1e7),
                     T(1e15),
                     T(1e16),
                     T(1e21),
                     T(1e22),
                     T(9.5),
                     T(0.125),
                     T(1.005),
                     T(112.5),
                     T(131.2),
                     T(-0.5),
                     T(2e-5),
                     std::numeric_limits<T>::min(),
                     std::numeric_limits<T>::max(),
                     std::numeric_limits<T>::denorm_min(),
                     std::numeric_limits<T>::epsilon()};
  for (T v : table) Write(v);
  // Both sides of powers of two, where the round-trip interval is lopsided.
  for (int e = -40; e <= 70; e += 3) {
    T p = std::ldexp(T(1), e);
    Write(p);
    Write(std::nextafter(p, T(0)));
    Write(std::nextafter(p, std::numeric_limits<T>::infinity()));
  }
  // Speeds and times as the game writes them.
  for (int i = 0; i < 400; ++i) Write(T(i) * T(0.37) + T(60));
}

// The text, the error, how much was read and the value (7 when left alone).
template <class T>
void ReadAll() {
  const char* table[] = {"1.5",
                         "-2",
                         "3e2",
                         "+1",
                         " 1",
                         "0x1p3",
                         "-0x10",
                         "inf",
                         "-inf",
                         "nan",
                         "1e400",
                         "-1e400",
                         "1e-400",
                         "1e-310",
                         "1e-40",
                         ".5",
                         "5.",
                         "1e",
                         "1e+",
                         "abc",
                         "",
                         "-",
                         "-80",
                         "0.1",
                         "1,5",
                         "12abc",
                         "1.0000000000000002",
                         "3.4028235e38",
                         "3.4028236e38",
                         "-.",
                         "e5",
                         "00012.50"};
  for (const char* text : table) {
    T v = T(7);
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, v);
    const char* error = ec == std::errc()                      ? "ok"
                        : ec == std::errc::invalid_argument    ? "invalid"
                        : ec == std::errc::result_out_of_range ? "out of range"
                                                               : "other";
    std::printf("'%s' %s %d %.17g\n", text, error, int(ptr - text), double(v));
  }
}

}  // namespace

int main() {
  WriteAll<float>();
  WriteAll<double>();
  ReadAll<float>();
  ReadAll<double>();
  return 0;
}
