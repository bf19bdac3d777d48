// Cost of one drawn frame of the match through the window platform, at the
// busiest moment of play: the bots play a batting innings, and the frame with
// the most to draw (scene items and interface primitives) after a hit, out of
// the cut-scenes, is found, then played to again and drawn offscreen (Mesa's CPU
// rasteriser here) at a desktop window's 1280x720 and a phone's 2400x1080.
// Translation alone is timed too; the counters say how much was drawn.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/platform/scene_frame.h"
#include "app/platform/scene_renderer.h"
#include "app/platform/ui_frame.h"
#include "app/sim/match_driver.h"
#include "app/window/context.h"
#include "app/window/render_target.h"
#include "ball/ball_controller.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

// A batting innings whose bots strike the ball, so the fielders chase it.
sim::SimOptions Innings() {
  sim::SimOptions o;
  o.mode = 2;
  o.oversIndex = 1;
  o.difficulty = 1;
  o.wantBat = true;
  o.seed = 4;
  return o;
}

struct Drawing {
  std::unique_ptr<gfx::GlContext> context;
  std::unique_ptr<app::SceneRenderer> renderer;
  std::string error;
  long busiestFrame = -1;
};

size_t ThingsToDraw(engine::Runtime& rt, const app::DrawResources& resources) {
  app::SceneFrame f = app::BuildSceneFrame(rt.scene(), resources, 1);
  return f.frame.items.size() + app::BuildSceneUi(rt.scene(), {1280, 720}, resources).size();
}

// Plays the innings up to frame `frame` of the match scene and hands the runtime to `at`.
void PlayTo(long frame, const std::function<void(engine::Runtime&)>& at) {
  long n = 0;
  sim::PlayMatch(Innings(), Innings().seed, [&](engine::Runtime& rt) {
    if (rt.scene().name() != "Cricket") return false;
    if (n++ < frame) return false;
    at(rt);
    return true;
  });
}

Drawing& Shared() {
  static Drawing* d = [] {
    auto* s = new Drawing();
    s->context = gfx::GlContext::Create({.offscreen = true}, &s->error);
    if (!s->context) return s;
    s->renderer = std::make_unique<app::SceneRenderer>();
    std::string fontWarning;
    if (!s->renderer->Init(&s->error, &fontWarning)) {
      s->renderer.reset();
      return s;
    }
    s->renderer->onWarning = nullptr;
    size_t most = 0;
    long n = 0;
    sim::PlayMatch(Innings(), Innings().seed, [&](engine::Runtime& rt) {
      if (rt.scene().name() != "Cricket") return false;
      long frame = n++;
      // Play after a hit: the fielders chase the ball, the panels and texts are up.
      BallControllerScript* ball = BallControllerScript::instance;
      if (sim::CutScenePlaying(rt) || !ball || !ball->IsBallHit()) return false;
      size_t things = ThingsToDraw(rt, s->renderer->resources());
      if (things > most) most = things, s->busiestFrame = frame;
      return false;
    });
    if (s->busiestFrame < 0) s->error = "the innings showed no frame of play";
    return s;
  }();
  return *d;
}

bool Ready(benchmark::State& state, Drawing& d) {
  if (d.renderer && d.error.empty()) return true;
  state.SkipWithError(d.error.c_str());
  return false;
}

void BM_TranslateBusiestFrame(benchmark::State& state) {
  Drawing& d = Shared();
  if (!Ready(state, d)) return;
  PlayTo(d.busiestFrame, [&](engine::Runtime& rt) {
    size_t items = 0, ui = 0;
    for (auto _ : state) {
      app::SceneFrame f = app::BuildSceneFrame(rt.scene(), d.renderer->resources(), 1);
      auto prims = app::BuildSceneUi(rt.scene(), {1280, 720}, d.renderer->resources());
      items = f.frame.items.size();
      ui = prims.size();
      benchmark::DoNotOptimize(f);
    }
    state.counters["items"] = double(items);
    state.counters["uiPrimitives"] = double(ui);
  });
  state.counters["frame"] = double(d.busiestFrame);
}
BENCHMARK(BM_TranslateBusiestFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawBusiestFrame(benchmark::State& state) {
  Drawing& d = Shared();
  if (!Ready(state, d)) return;
  const int w = int(state.range(0)), h = int(state.range(1));
  gfx::RenderTarget target;
  if (!target.Create(w, h, 0, &d.error)) {
    state.SkipWithError(d.error.c_str());
    return;
  }
  target.Bind();
  gfx::RenderStats stats;
  PlayTo(d.busiestFrame, [&](engine::Runtime& rt) {
    rt.SetScreenSize({float(w), float(h)});
    for (auto _ : state) {
      stats = d.renderer->Draw(rt.scene(), w, h, 1);
      glFinish();  // count the GPU work, not just command submission
    }
  });
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["frame"] = double(d.busiestFrame);
}
BENCHMARK(BM_DrawBusiestFrame)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
