// Procedural triangle meshes on the CPU. Unit shapes are centred on the
// origin and fit a 1 m box unless noted, so a DrawItem's scale is its size.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace gfx {

struct Vertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  engine::Vec2 uv;
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  size_t TriangleCount() const { return indices.size() / 3; }
};

enum class MeshKind {
  kSphere,    // diameter 1
  kBox,       // 1 x 1 x 1
  kCylinder,  // diameter 1, height 1 along y
  kCapsule,   // diameter 1, height 2 along y (hemispherical ends)
  kPlane,     // 1 x 1 in XZ facing +y, uv (0,0) at -x,+z
  kQuad,      // 1 x 1 in XY facing -z (towards a camera looking +z), uv (0,0) top-left
  kDisc,      // diameter 1 in XZ facing +y, uv spans the bounding square
  kCount,
};

// Lookup by lower-case name ("sphere", "box", ...); false if unknown.
bool MeshKindFromName(std::string_view name, MeshKind* kind);
std::string_view MeshKindName(MeshKind kind);

MeshData MakeMesh(MeshKind kind);
MeshData MakeSphere(float radius, int segments, int rings);
MeshData MakeBox(engine::Vec3 size);
MeshData MakeCylinder(float radius, float height, int segments);
MeshData MakeCapsule(float radius, float height, int segments, int capRings);
MeshData MakeDisc(float radius, int segments);
// A ring in the XZ plane (the boundary rope): major and tube radius in metres.
MeshData MakeTorus(float majorRadius, float tubeRadius, int segments, int tubeSegments);

// Flips any triangle whose winding disagrees with its vertex normals, so every
// generator yields counter-clockwise-from-outside triangles for back-face culling.
void OrientTriangles(MeshData& mesh);

}  // namespace gfx
