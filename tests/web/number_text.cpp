// Writes std::to_chars of a table of awkward numbers, float and double, in the
// shortest and the fixed forms. Built natively and for WebAssembly (where the
// floating-point to_chars is the project's own, src/app/web/compat) the two
// outputs must be the same bytes.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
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
  const T table[] = {T(0), -T(0), T(1), T(-1), T(0.1), T(0.2), T(1) / T(3), T(2) / T(3),
                     T(123.456), T(1e-7), T(1e7), T(1e15), T(1e16), T(1e21), T(1e22),
                     T(9.5), T(0.125), T(1.005), T(112.5), T(131.2), T(-0.5), T(2e-5),
                     std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                     std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::epsilon()};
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

}  // namespace

int main() {
  WriteAll<float>();
  WriteAll<double>();
  return 0;
}
