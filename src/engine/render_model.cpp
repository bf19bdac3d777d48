/*
 * Registers the fields scene files may set on the drawing components, ages and extends trails once
 * per update, and picks the camera that draws.
 */
#include "engine/render_model.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

Material& MeshRenderer::material() {
  // The returned reference points into the vector, so it does not survive the list growing.
  if (materials.empty()) materials.emplace_back();
  return materials[0];
}

void MeshRenderer::Fields(FieldSet<MeshRenderer>& f) {
  f("mesh", &MeshRenderer::SetMesh);
  f("materials", &MeshRenderer::materials);
  f("castShadows", &MeshRenderer::castShadows);
}

void TrailRenderer::Update() {
  double now = scene().runtime().time().time;
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  Vec3 p = transform().position();
  // Spacing is measured from the last kept point, not the last frame, so slow movement adds up: at
  // 0.02 a frame and a spacing of 0.05, every third frame adds a point.
  if (points_.empty() || Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
}

void TrailRenderer::Fields(FieldSet<TrailRenderer>& f) {
  f("time", &TrailRenderer::time);
  f("width", &TrailRenderer::width);
  f("color", &TrailRenderer::color);
  f("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::Methods(MethodSet<TrailRenderer>& m) {
  m("Clear", &TrailRenderer::Clear);
}

void Camera::Fields(FieldSet<Camera>& f) {
  f("fieldOfView", &Camera::fieldOfView);
  f("nearClip", &Camera::nearClip);
  f("farClip", &Camera::farClip);
  f("depth", &Camera::depth);
}

Camera* MainCamera(Scene& scene) {
  Camera* best = nullptr;
  for (Camera* c : scene.FindObjectsOfType<Camera>()) {
    // The strict comparison keeps the earlier camera on a tie: depths 0, 2, 2 give the second.
    if (c->enabled && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

}  // namespace engine
