// Writes the bits of the float functions the simulation calls (its own and
// Bullet's) for a table of awkward arguments, and a digest of each over a
// sweep. Built natively and for WebAssembly the two outputs must be the same
// bytes: the C libraries round these differently, so both builds link one
// implementation (src/engine/libm), and a last bit apart moves the ball.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// Volatile, so that no compiler folds a call at build time with its own library.
volatile float sink;

float Pass(float v) {
  sink = v;
  return sink;
}

uint32_t Bits(float v) {
  return std::isnan(v) ? 0x7fc00000u : std::bit_cast<uint32_t>(v);
}

struct Function {
  const char* name;
  float (*f)(float, float);
  float lo, hi;  // the sweep's range of the first argument
};

const Function kFunctions[] = {
    {"sin", [](float x, float) { return std::sin(Pass(x)); }, -40, 40},
    {"cos", [](float x, float) { return std::cos(Pass(x)); }, -40, 40},
    {"sincos", [](float x, float) { return std::sin(Pass(x)) - std::cos(Pass(x)); }, -40, 40},
    {"asin", [](float x, float) { return std::asin(Pass(x)); }, -1, 1},
    {"acos", [](float x, float) { return std::acos(Pass(x)); }, -1, 1},
    {"atan", [](float x, float) { return std::atan(Pass(x)); }, -40, 40},
    {"atan2", [](float x, float y) { return std::atan2(Pass(x), Pass(y)); }, -40, 40},
    {"pow", [](float x, float y) { return std::pow(Pass(std::fabs(x)), Pass(y)); }, 0, 2},
    {"exp", [](float x, float) { return std::exp(Pass(x)); }, -40, 40},
};

const float kAwkward[] = {0.0f,
                          -0.0f,
                          1e-30f,
                          1.4e-45f,
                          0.5f,
                          -0.5f,
                          1.0f,
                          -1.0f,
                          0.99999994f,
                          0.7853981f,
                          0.7853982f,
                          1.5707963f,
                          2.3561945f,
                          3.1415927f,
                          -3.1415927f,
                          4.712389f,
                          6.2831855f,
                          100.0f,
                          12345.678f,
                          1e7f,
                          -3e9f,
                          1e38f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};

}  // namespace

int main() {
  for (const Function& fn : kFunctions) {
    std::printf("%s", fn.name);
    for (float x : kAwkward) std::printf(" %08x", Bits(fn.f(x, 0.75f)));
    // FNV-1a over a sweep: a difference anywhere in it shows here.
    uint64_t digest = 1469598103934665603ull;
    const int steps = 200000;
    for (int i = 0; i <= steps; ++i) {
      float x = fn.lo + (fn.hi - fn.lo) * (float(i) / float(steps));
      float y = 0.1f + float(i % 97) * 0.013f - 0.6f;
      digest = (digest ^ Bits(fn.f(x, y))) * 1099511628211ull;
    }
    std::printf(" sweep %016llx\n", static_cast<unsigned long long>(digest));
  }
  return 0;
}
