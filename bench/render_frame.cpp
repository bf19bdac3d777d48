// Time to build and draw the demo cricket frame offscreen (Mesa llvmpipe
// here, so absolute numbers are CPU rasteriser numbers).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/window/context.h"
#include "app/window/demo.h"
#include "app/window/render_target.h"

namespace {

struct Gl {
  std::unique_ptr<gfx::GlContext> context;
  std::unique_ptr<gfx::DemoScene> scene;
  std::string error;
};

Gl& Shared() {
  static Gl* gl = [] {
    auto* g = new Gl();
    g->context = gfx::GlContext::Create({.offscreen = true}, &g->error);
    if (g->context) g->scene = gfx::CreateDemoScene(&g->error);
    return g;
  }();
  return *gl;
}

void BM_RenderDemoFrame(benchmark::State& state) {
  Gl& gl = Shared();
  if (!gl.scene) {
    state.SkipWithError(gl.error.c_str());
    return;
  }
  const int w = int(state.range(0)), h = int(state.range(1));
  gfx::RenderTarget target;
  if (!target.Create(w, h, int(state.range(2)), &gl.error)) {
    state.SkipWithError(gl.error.c_str());
    return;
  }
  target.Bind();
  gfx::RenderStats stats;
  float t = 0;
  for (auto _ : state) {
    stats = gfx::RenderDemo(*gl.scene, {.time = t}, w, h);
    glFinish();  // count the GPU work, not just command submission
    t += 1.0f / 60;
  }
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}
BENCHMARK(BM_RenderDemoFrame)
    ->Args({640, 360, 0})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 4})
    ->Unit(benchmark::kMillisecond);

// The CPU half alone: posing every figure and laying out the ground.
void BM_BuildDemoFrame(benchmark::State& state) {
  Gl& gl = Shared();
  if (!gl.scene) {
    state.SkipWithError(gl.error.c_str());
    return;
  }
  size_t items = 0;
  for (auto _ : state) {
    gfx::Frame f = gfx::DemoFrame(*gl.scene, 0.5f);
    items = f.items.size();
    benchmark::DoNotOptimize(f);
  }
  state.counters["items"] = double(items);
}
BENCHMARK(BM_BuildDemoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
