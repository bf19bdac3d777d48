#include "app/window/ground.h"

#include <cmath>

#include "app/window/ground_textures.h"
#include "app/window/renderer.h"

namespace gfx {

using engine::Color;
using engine::Quat;
using engine::Vec3;
using namespace ground;

namespace {

constexpr Color kWhite{0.97f, 0.97f, 0.95f};
constexpr Color kStumpColor{0.93f, 0.88f, 0.74f};
constexpr Color kBoardColors[] = {
    {0.10f, 0.22f, 0.55f}, {0.85f, 0.15f, 0.15f}, {0.95f, 0.80f, 0.15f}, {0.10f, 0.45f, 0.25f}};

DrawItem Item(MeshId mesh, Vec3 pos, Quat rot, Vec3 size, Color color, TextureId tex = 0) {
  DrawItem d;
  d.mesh = mesh;
  d.model = Trs(pos, rot, size);
  d.material.color = color;
  d.material.texture = tex;
  return d;
}

// A flat painted line lying on the pitch; unlit so it stays crisp white.
DrawItem Line(const GroundAssets& a, float x, float z, float sx, float sz) {
  DrawItem d = Item(a.plane, {x, 0.02f, z}, {}, {sx, 1, sz}, kWhite);
  d.material.unlit = true;
  return d;
}

void AppendEnd(const GroundAssets& a, float stumpsZ, float towardsOther, bool stumps,
               std::vector<DrawItem>& out) {
  const float poppingZ = stumpsZ + towardsOther * kPoppingCreaseGap;
  const float w = kCreaseLineWidth;
  out.push_back(Line(a, 0, stumpsZ, 2 * kReturnCreaseX, w));  // bowling crease
  out.push_back(Line(a, 0, poppingZ, 3.66f, w));              // popping crease
  // Return creases run from the popping crease back past the stumps.
  for (float side : {-1.0f, 1.0f})
    out.push_back(Line(a, side * kReturnCreaseX, stumpsZ, w, 2 * kPoppingCreaseGap));
  if (!stumps) return;

  const float r = kStumpDiameter / 2;
  const float spacing = kStumpSetWidth / 2 - r;
  for (int i = -1; i <= 1; ++i) {
    out.push_back(Item(a.cylinder, {i * spacing, kStumpHeight / 2, stumpsZ}, {},
                       {kStumpDiameter, kStumpHeight, kStumpDiameter}, kStumpColor));
  }
  // Two bails bridge the three stumps, lying across x.
  const Quat across = Quat::AngleAxis(90, Vec3::Forward());
  for (float side : {-0.5f, 0.5f}) {
    out.push_back(Item(a.cylinder, {side * spacing, kStumpHeight + 0.008f, stumpsZ}, across,
                       {0.016f, spacing * 0.95f, 0.016f}, kStumpColor));
  }
}

void AppendStands(const GroundAssets& a, float time, std::vector<DrawItem>& out) {
  const float tilt = 35.0f, tierDepth = 4.0f;
  const float run = tierDepth * std::sin(tilt * engine::kDeg2Rad);
  const float rise = tierDepth * std::cos(tilt * engine::kDeg2Rad);
  const float frontRadius = kFieldRadius + 1.0f, frontHeight = 1.2f;
  const int flipFrame = int(std::floor(time * 6.0f));
  const Vec3 centre{0, 0, kPitchCentreZ};
  for (int s = 0; s < kStandSegments; ++s) {
    float angle = 360.0f * s / kStandSegments;
    Quat facing = Quat::AngleAxis(angle, Vec3::Up());  // local +z points outwards
    Vec3 out3 = facing * Vec3::Forward();
    float arc = 2 * engine::kPi / kStandSegments;
    for (int t = 0; t < kStandTiers; ++t) {
      float radius = frontRadius + run * (t + 0.5f);
      float height = frontHeight + rise * (t + 0.5f);
      DrawItem d = Item(a.quad, centre + out3 * radius + Vec3{0, height, 0},
                        facing * Quat::Euler(tilt, 0, 0), {radius * arc * 1.03f, tierDepth, 1},
                        Color::White(), a.crowd);
      // Neighbouring blocks sit a few frames apart, so waves ripple round.
      CrowdFrameUv(flipFrame + s * 3 + t * 5, &d.material.offset, &d.material.scale);
      out.push_back(d);
    }
    float backRadius = frontRadius + run * kStandTiers + 0.5f;
    float topHeight = frontHeight + rise * kStandTiers;
    Color concrete{0.55f, 0.55f, 0.58f};
    out.push_back(Item(a.box, centre + out3 * (frontRadius - 0.2f) + Vec3{0, frontHeight / 2, 0},
                       facing, {frontRadius * arc * 1.03f, frontHeight, 0.4f},
                       {0.20f, 0.30f, 0.45f}));
    out.push_back(Item(a.box, centre + out3 * backRadius + Vec3{0, (topHeight + 4) / 2, 0}, facing,
                       {backRadius * arc * 1.03f, topHeight + 4, 1}, concrete));
    // Roof: a slab over the upper tiers, tilted slightly up towards the field.
    out.push_back(Item(a.box, centre + out3 * (backRadius - 4) + Vec3{0, topHeight + 4, 0},
                       facing * Quat::Euler(-8, 0, 0), {backRadius * arc * 1.03f, 0.4f, 9},
                       {0.85f, 0.86f, 0.88f}));
  }
}

}  // namespace

void CrowdFrameUv(int frame, engine::Vec2* offset, engine::Vec2* scale) {
  const int frames = kCrowdColumns * kCrowdRows;
  int f = ((frame % frames) + frames) % frames;
  *scale = {1.0f / kCrowdColumns, 1.0f / kCrowdRows};
  const int column = f % kCrowdColumns, row = f / kCrowdColumns;
  *offset = {float(column) * scale->x, float(row) * scale->y};
}

Board RopeBoard(float rx, float rz, float beyond, int i, int count) {
  const float step = 2 * engine::kPi / count;
  const float t = step * i;
  const float s = std::sin(t), c = std::cos(t);
  // On the ellipse beyond the rope by `beyond` along each axis; for a circle, the
  // parallel ring.
  const float ax = rx + beyond, az = rz + beyond;
  Board b;
  b.at = {ax * s, az * c};
  // Facing along the ellipse's normal there, (x / ax^2, z / az^2).
  b.yaw = std::atan2(s / ax, c / az) * engine::kRad2Deg;
  // The arc a board covers: the ellipse's speed in t times the step.
  b.width = std::hypot(ax * c, az * s) * step * 0.98f;
  return b;
}

GroundAssets CreateGroundAssets(Renderer& r) {
  GroundAssets a;
  a.field = r.CreateMesh(MakeDisc(kFieldRadius, 128));
  a.rope = r.CreateMesh(MakeTorus(kBoundaryRadius, 0.07f, 160, 6));
  a.plane = r.Mesh(MeshKind::kPlane);
  a.quad = r.Mesh(MeshKind::kQuad);
  a.box = r.Mesh(MeshKind::kBox);
  a.cylinder = r.Mesh(MeshKind::kCylinder);
  a.grass = r.CreateTexture(MakeGrassImage(1024, 2 * kFieldRadius, 4.5f), {.repeat = false});
  a.pitch = r.CreateTexture(MakePitchImage(128, 1024), {.repeat = false});
  a.crowd = r.CreateTexture(MakeCrowdSheet(256, 128), {.repeat = false});
  return a;
}

void AppendGround(const GroundAssets& a, float time, std::vector<DrawItem>& out,
                  GroundOptions options) {
  out.push_back(Item(a.field, {0, 0, kPitchCentreZ}, {}, {1, 1, 1}, Color::White(), a.grass));
  out.push_back(Item(a.plane, {0, 0.01f, kPitchCentreZ}, {}, {kPitchWidth, 1, kPitchLength},
                     Color::White(), a.pitch));
  AppendEnd(a, kBowlerStumpsZ, +1, options.bowlerStumps, out);
  AppendEnd(a, kStrikerStumpsZ, -1, options.strikerStumps, out);
  // The rope mesh is made at the default radius and stretched to the scene's.
  const Vec3 ropeCentre{options.ropeCentre.x, 0, options.ropeCentre.y};
  const Quat turn = Quat::AngleAxis(options.ropeYaw, Vec3::Up());
  out.push_back(Item(
      a.rope, ropeCentre + Vec3{0, 0.07f, 0}, turn,
      {options.ropeRadius / kBoundaryRadius, 1, options.ropeRadiusZ / kBoundaryRadius}, kWhite));
  // Advertising boards a few metres beyond the rope.
  const int boards = 48;
  for (int i = 0; i < boards; ++i) {
    Board b = RopeBoard(options.ropeRadius, options.ropeRadiusZ, 3, i, boards);
    Vec3 at = ropeCentre + Vec3{0, 0.45f, 0} + turn * Vec3{b.at.x, 0, b.at.y};
    out.push_back(Item(a.box, at, turn * Quat::AngleAxis(b.yaw, Vec3::Up()), {b.width, 0.9f, 0.1f},
                       kBoardColors[i % 4]));
  }
  AppendStands(a, time, out);
}

}  // namespace gfx
