/*
 * Turns the live scene into a list of things to draw. BuildSceneFrame takes the main camera, walks
 * every MeshRenderer and sorts it by its parsed mesh name into a shape, the ground or a figure,
 * then adds trails and, on request, colliders. The ground adapts to the scene: GroundStumps hides
 * painted stumps where objects draw their own, and PlaceRope fits the rope to the boundary
 * collider. Objects in leaveOut are skipped so that a caller, such as the replay, can draw them
 * itself.
 */
#include "app/platform/scene_frame.h"

#include <algorithm>
#include <cmath>

#include "app/platform/figure_from_object.h"
#include "app/platform/mesh_names.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"
#include "engine/scene.h"

namespace app {

using engine::Vec3;

namespace {

constexpr const char* kStumpTags[] = {"Stump", "UmpireSideStump"};
constexpr float kFigureShadowRadius = 0.55f, kFigureShadowStrength = 0.45f;
// A ball's shadow fades out as it climbs to this height.
constexpr float kShadowFadeHeight = 8.0f;

// The tagged object itself may draw nothing while a child carries the mesh, so the children are
// searched too.
bool DrawsMesh(const engine::GameObject& o) {
  for (const auto* r : o.GetComponentsInChildren<engine::MeshRenderer>())
    if (r->enabled) return true;
  return false;
}

void AppendShapeShadow(const engine::Transform& t, std::vector<gfx::BlobShadow>& out) {
  Vec3 p = t.position();
  // Something below the ground casts no shadow on it; the small margin allows for an object
  // resting slightly under zero.
  if (p.y < -0.05f) return;
  Vec3 s = t.lossyScale();
  float fade = 1 - engine::Clamp01(p.y / kShadowFadeHeight);
  // The blob lies at height 0 and follows the wider horizontal scale, with fabs for mirrored
  // objects. A ball of scale 0.1 at height 4 gets radius 0.07 and strength 0.25.
  out.push_back({{p.x, 0, p.z}, std::max(std::fabs(s.x), std::fabs(s.z)) * 0.7f, 0.5f * fade});
}

void AppendGroundItems(const engine::Scene& scene, const engine::Transform& t,
                       const DrawResources& res, float time, std::vector<gfx::DrawItem>& out) {
  // Marks where the ground's items begin, so that the loop at the end moves these and not what
  // other objects added before.
  size_t first = out.size();
  gfx::GroundOptions options = GroundStumps(scene, t.position());
  PlaceRope(scene, t, options);
  gfx::AppendGround(res.Ground(), time, out, options);
  // The art is laid out in metres, so the object's scale does not apply.
  gfx::Mat4 place = gfx::Trs(t.position(), t.rotation(), Vec3::One());
  // A ground at the origin without rotation is already in place.
  if (t.position() == Vec3{} && t.rotation() == engine::Quat::Identity()) return;
  for (size_t i = first; i < out.size(); ++i) out[i].model = place * out[i].model;
}

bool LeftOut(const engine::GameObject& o, std::span<const engine::GameObject* const> leaveOut) {
  return std::ranges::find(leaveOut, &o) != leaveOut.end();
}

void AppendTrails(engine::Scene& scene, std::span<const engine::GameObject* const> leaveOut,
                  std::vector<gfx::Trail>& out) {
  for (const auto* trail : scene.FindObjectsOfType<engine::TrailRenderer>()) {
    if (!trail->enabled || LeftOut(trail->gameObject(), leaveOut)) continue;
    gfx::Trail t;
    t.width = trail->width;
    t.color = trail->color;
    for (const auto& p : trail->points()) t.points.push_back(p.position);
    // The ribbon reaches the object even between collected points.
    Vec3 now = trail->transform().position();
    // The current position is added only when it differs from the last point, which avoids a final
    // piece of no length. A trail still left with one point is dropped, as a ribbon needs two.
    if (t.points.empty() || t.points.back() != now) t.points.push_back(now);
    if (t.points.size() >= 2) out.push_back(std::move(t));
  }
}

// Colliders are physics, not pictures: drawn only when asked, see-through.
constexpr engine::Color kColliderColor{1.0f, 0.1f, 0.8f, 0.45f};

void AppendColliders(engine::Scene& scene, const DrawResources& res,
                     std::vector<gfx::DrawItem>& out) {
  for (const auto* c : scene.FindObjectsOfType<engine::Collider>()) {
    if (!c->isActiveAndEnabled()) continue;
    const engine::Transform& t = c->transform();
    Vec3 s = t.lossyScale();
    // A shape name not handled below is drawn as a box of the collider's size.
    gfx::MeshKind kind = gfx::MeshKind::kBox;
    Vec3 size = c->size;
    if (c->shape == "sphere") {
      kind = gfx::MeshKind::kSphere;
      size = Vec3::One() * (2 * c->radius);
    } else if (c->shape == "capsule" || c->shape == "cylinder") {
      // The height of a capsule is halved to suit its mesh: height 1.8 becomes a y size of 0.9,
      // while a cylinder keeps 1.8.
      bool capsule = c->shape == "capsule";
      kind = capsule ? gfx::MeshKind::kCapsule : gfx::MeshKind::kCylinder;
      // The capsule mesh is twice as tall as it is wide.
      size = {2 * c->radius, capsule ? c->height / 2 : c->height,
              2 * (capsule ? c->radius : c->radiusAlongZ())};
    } else if (c->shape == "plane") {
      continue;  // the ground itself
    }
    gfx::DrawItem d;
    d.mesh = res.shape(kind);
    Vec3 centre = t.TransformPoint(c->center);
    // The size is multiplied by the object's scale axis by axis, so an uneven scale draws a sphere
    // as an ellipsoid.
    d.model = gfx::Trs(centre, t.rotation(), {size.x * s.x, size.y * s.y, size.z * s.z});
    d.material.color = kColliderColor;
    d.material.unlit = true;
    out.push_back(d);
  }
}

}  // namespace

bool HasSceneGeometry(engine::Scene& scene) {
  // Without a main camera there is no view to draw from, so the scene counts as having no geometry
  // whatever it holds.
  if (!engine::MainCamera(scene)) return false;
  auto enabled = [](const auto* r) { return r->enabled; };
  return std::ranges::any_of(scene.FindObjectsOfType<engine::MeshRenderer>(), enabled) ||
         std::ranges::any_of(scene.FindObjectsOfType<engine::TrailRenderer>(), enabled);
}

gfx::Material ToGfxMaterial(const engine::Material* m, const DrawResources& res) {
  gfx::Material out;
  // No material gives the default gfx material, so callers may pass null.
  if (!m) return out;
  out.color = m->color;
  out.texture = res.Texture(m->texture);
  out.offset = m->textureOffset;
  out.scale = m->textureScale;
  return out;
}

gfx::GroundOptions GroundStumps(const engine::Scene& scene, Vec3 groundOrigin) {
  namespace g = gfx::ground;
  gfx::GroundOptions options;
  for (const char* tag : kStumpTags) {
    for (const engine::GameObject* o : scene.FindGameObjectsWithTag(tag)) {
      // A stump object that is only a collider leaves the painted stumps showing.
      if (!DrawsMesh(*o)) continue;
      float z = o->transform().position().z - groundOrigin.z;
      // The nearer end decides, measured from the ground's origin along z. One drawn stump is
      // enough to hide all the painted stumps at its end.
      bool strikerEnd = std::fabs(z - g::kStrikerStumpsZ) < std::fabs(z - g::kBowlerStumpsZ);
      (strikerEnd ? options.strikerStumps : options.bowlerStumps) = false;
    }
  }
  return options;
}

void PlaceRope(const engine::Scene& scene, const engine::Transform& ground,
               gfx::GroundOptions& options) {
  for (const engine::GameObject* o : scene.FindGameObjectsWithTag("Boundry")) {
    const auto* c = o->GetComponent<engine::Collider>();
    // Unsuitable objects are passed over and the first enabled cylinder wins. If there is none,
    // options keeps the rope it came with.
    if (!c || !c->enabled || c->shape != "cylinder") continue;
    const engine::Transform& b = o->transform();
    const engine::physics::Shape volume = engine::ColliderShape(*c, b.lossyScale());
    // The shape was built with the scale already, so its centre is only rotated and moved here;
    // applying the full transform would scale it twice. Its height is dropped, as the rope needs
    // just x and z.
    Vec3 centre = b.position() + b.rotation() * Vec3{volume.center.x, 0, volume.center.z};
    // The ground's art ignores its scale, so only its pose is undone.
    engine::Quat r = ground.rotation();
    // For a unit quaternion the conjugate is the inverse, so this takes world directions back into
    // the ground's own frame.
    const engine::Quat undo{-r.x, -r.y, -r.z, r.w};
    Vec3 local = undo * (centre - ground.position());
    options.ropeCentre = {local.x, local.z};
    options.ropeRadius = volume.radius;
    options.ropeRadiusZ = volume.radiusZ;
    // The volume's x axis as the ground sees it, turned about up.
    Vec3 across = undo * (b.rotation() * Vec3{1, 0, 0});
    // The minus sign matches a turn about up: an x axis that ends up along -z gives atan2(1, 0),
    // which is 90 degrees.
    options.ropeYaw = std::atan2(-across.z, across.x) * engine::kRad2Deg;
    return;
  }
}

SceneFrame BuildSceneFrame(engine::Scene& scene, const DrawResources& res, float time,
                           std::span<const engine::GameObject* const> leaveOut) {
  SceneFrame out;
  gfx::Frame& frame = out.frame;
  // With no main camera the frame keeps its default camera and hasCamera is not set, but the
  // objects are still collected.
  if (engine::Camera* cam = engine::MainCamera(scene)) {
    out.hasCamera = true;
    frame.camera.position = cam->transform().position();
    frame.camera.rotation = cam->transform().rotation();
    frame.camera.fovYDegrees = cam->fieldOfView;
    frame.camera.nearZ = cam->nearClip;
    frame.camera.farZ = cam->farClip;
  }
  for (const auto* r : scene.FindObjectsOfType<engine::MeshRenderer>()) {
    if (!r->enabled) continue;
    const engine::GameObject& o = r->gameObject();
    if (!leaveOut.empty() && LeftOut(o, leaveOut)) continue;
    const engine::Transform& t = o.transform();
    MeshSpec mesh = ParseMeshName(r->mesh);
    switch (mesh.kind) {
      case MeshSpecKind::kShape: {
        gfx::DrawItem d;
        d.mesh = res.shape(mesh.shape);
        d.model = gfx::Trs(t.position(), t.rotation(), t.lossyScale());
        d.material = ToGfxMaterial(r->FirstMaterial(), res);
        frame.items.push_back(d);
        // Among the unit shapes only spheres get a blob shadow, and only when the renderer casts
        // shadows.
        if (mesh.shape == gfx::MeshKind::kSphere && r->castShadows)
          AppendShapeShadow(t, frame.shadows);
        break;
      }
      case MeshSpecKind::kGround:
        AppendGroundItems(scene, t, res, time, frame.items);
        out.ground = true;
        break;
      case MeshSpecKind::kFigure: {
        // The flag names come from the pose library, so the animator is read for the flags these
        // poses know.
        gfx::FigureInput f = FigureFromObject(o, *r, mesh.role, res.poses->flagNames);
        gfx::AppendFigure(f, *res.poses, res.figures, frame.items);
        if (r->castShadows)
          frame.shadows.push_back({f.position, kFigureShadowRadius, kFigureShadowStrength});
        ++out.figures;
        break;
      }
      case MeshSpecKind::kUnknown:
        res.Warn("object '" + o.name() + "': no mesh named '" + r->mesh + "'");
        break;
    }
  }
  AppendTrails(scene, leaveOut, frame.trails);
  // leaveOut is not applied here, so the colliders of left-out objects still show.
  if (res.showColliders) AppendColliders(scene, res, frame.items);
  return out;
}

}  // namespace app
