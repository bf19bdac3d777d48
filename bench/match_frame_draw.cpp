// Cost of one drawn frame of the match through the window platform: the
// scene and interface translation alone, and translation plus drawing
// offscreen (Mesa's CPU rasteriser here). The match scene is used when it
// loads, else the platform's test scene; the counters say which and how
// much was drawn.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/platform/game_registration.h"
#include "app/platform/scene_frame.h"
#include "app/platform/scene_renderer.h"
#include "app/platform/ui_frame.h"
#include "app/window/context.h"
#include "app/window/render_target.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

struct Match {
  std::unique_ptr<gfx::GlContext> context;
  std::unique_ptr<app::SceneRenderer> drawing;
  std::unique_ptr<engine::Runtime> runtime;
  bool matchScene = false;
  std::string error;
};

Match& Shared() {
  static Match* m = [] {
    auto* s = new Match();
    s->context = gfx::GlContext::Create({.offscreen = true}, &s->error);
    if (!s->context) return s;
    s->drawing = std::make_unique<app::SceneRenderer>();
    std::string fontWarning;
    if (!s->drawing->Init(&s->error, &fontWarning)) {
      s->drawing.reset();
      return s;
    }
    s->drawing->onWarning = nullptr;
    s->runtime = std::make_unique<engine::Runtime>();
    engine::Runtime& rt = *s->runtime;
    rt.log().echo = false;
    app::RegisterGame(rt);
    rt.scenes().Register("Nets", 1000, OWC_NETS_SCENE);
    s->matchScene = bool(rt.scenes().LoadNow("Cricket"));
    if (!s->matchScene && !rt.scenes().LoadNow("Nets")) s->error = rt.scenes().lastError();
    rt.RunSeconds(1);  // into the first delivery's build-up
    return s;
  }();
  return *m;
}

bool Ready(benchmark::State& state, Match& m) {
  if (m.drawing && m.error.empty()) return true;
  state.SkipWithError(m.error.c_str());
  return false;
}

void BM_TranslateMatchFrame(benchmark::State& state) {
  Match& m = Shared();
  if (!Ready(state, m)) return;
  engine::Scene& scene = m.runtime->scene();
  size_t items = 0, ui = 0;
  for (auto _ : state) {
    app::SceneFrame f = app::BuildSceneFrame(scene, m.drawing->resources(), 1);
    auto prims = app::BuildSceneUi(scene, {1280, 720}, m.drawing->resources());
    items = f.frame.items.size();
    ui = prims.size();
    benchmark::DoNotOptimize(f);
  }
  state.counters["items"] = double(items);
  state.counters["uiPrimitives"] = double(ui);
  state.counters["matchScene"] = m.matchScene;
}
BENCHMARK(BM_TranslateMatchFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawMatchFrame(benchmark::State& state) {
  Match& m = Shared();
  if (!Ready(state, m)) return;
  const int w = int(state.range(0)), h = int(state.range(1));
  gfx::RenderTarget target;
  if (!target.Create(w, h, int(state.range(2)), &m.error)) {
    state.SkipWithError(m.error.c_str());
    return;
  }
  target.Bind();
  m.runtime->SetScreenSize({float(w), float(h)});
  gfx::RenderStats stats;
  for (auto _ : state) {
    stats = m.drawing->Draw(m.runtime->scene(), w, h, 1);
    glFinish();  // count the GPU work, not just command submission
  }
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["matchScene"] = m.matchScene;
}
BENCHMARK(BM_DrawMatchFrame)
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
