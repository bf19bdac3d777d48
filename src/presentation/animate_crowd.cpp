/*
 * Flips a crowd block through its texture sheet by moving the material's texture offset. Start
 * finds the renderer, draws the delay and sets Anim repeating every TimeDiff seconds.
 */
#include "presentation/animate_crowd.h"

#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"

namespace {

// Left to right, then bottom to top of the sheet.
constexpr engine::Vec2 kFrameOffsets[Animate_Crowd::kFrames] = {
    {0, 0},    {0.5f, 0},    {0, 0.25f}, {0.5f, 0.25f},
    {0, 0.5f}, {0.5f, 0.5f}, {0, 0.75f}, {0.5f, 0.75f},
};

constexpr float kMinStartDelay = 0.1f;
constexpr float kMaxStartDelay = 0.75f;

}  // namespace

void Animate_Crowd::Fields(engine::FieldSet<Animate_Crowd>& f) {
  f.Needs<engine::MeshRenderer>();  // the picture it flips
  f("TimeDiff", &Animate_Crowd::TimeDiff);
  f("StartDelay", &Animate_Crowd::StartDelay);
}

void Animate_Crowd::Start() {
  Rend = GetComponent<engine::MeshRenderer>();
  // Replaces any StartDelay set through Fields.
  StartDelay = engine::random().Range(kMinStartDelay, kMaxStartDelay);
  InvokeRepeating([this] { Anim(); }, StartDelay, TimeDiff);
}

void Animate_Crowd::Anim() {
  Rend->material().textureOffset = kFrameOffsets[step];
  // Wraps from 7 to 0, keeping step inside kFrameOffsets.
  step = (step + 1) % kFrames;
}
