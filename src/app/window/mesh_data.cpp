/*
 * Generates triangle meshes with normals and texture coordinates. Curved and flat surfaces come
 * from one grid builder that samples a function of (u, v), and round ends come from a triangle
 * fan. Both append to the mesh, so parts can be combined. They pay no heed to winding; each public
 * shape maker therefore runs OrientTriangles, which turns the triangles to match the vertex
 * normals. A wrong normal thus also flips the face.
 */
#include "app/window/mesh_data.h"

#include <array>
#include <cmath>
#include <utility>

namespace gfx {

using engine::kPi;
using engine::Vec2;
using engine::Vec3;

namespace {

// Indexed by MeshKind, so the names must stay in the enum's order.
constexpr std::array<std::string_view, size_t(MeshKind::kCount)> kNames = {
    "sphere", "box", "cylinder", "capsule", "plane", "quad", "disc"};

// A grid of (cols+1) x (rows+1) vertices from a parametric surface.
template <class Fn>
void AddGrid(MeshData& m, int cols, int rows, Fn surface) {
  // Indices are offset by the vertices already present, so a grid can follow other parts.
  uint32_t base = uint32_t(m.vertices.size());
  // Both ends of each direction get vertices. On a closed shape the first and last columns share a
  // place but carry u = 0 and u = 1, so the texture doesn't run backwards across the seam.
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) m.vertices.push_back(surface(float(c) / cols, float(r) / rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Corners of one cell: a and b on this row, d and e below them. With 18 columns the first
      // cell is 0, 1, 19, 20.
      uint32_t a = base + r * (cols + 1) + c, b = a + 1, d = a + cols + 1, e = d + 1;
      // An exact comparison, so surfaces must return identical positions along a pole.
      if (m.vertices[a].position == m.vertices[b].position ||
          m.vertices[d].position == m.vertices[e].position) {
        // One edge collapses at a pole: a single triangle suffices.
        if (m.vertices[a].position == m.vertices[b].position) {
          m.indices.insert(m.indices.end(), {a, d, e});
        } else {
          m.indices.insert(m.indices.end(), {a, b, e});
        }
        continue;
      }
      m.indices.insert(m.indices.end(), {a, b, e, a, e, d});
    }
  }
}

// The cap has its own rim vertices with a vertical normal, which keeps the edge against a
// cylinder's side sharp.
void AddCap(MeshData& m, float radius, float y, float ny, int segments) {
  uint32_t centre = uint32_t(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
  // One more rim vertex than segments: the last repeats the first, so the fan closes without
  // wrapping its indices.
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * i / segments;
    float x = std::cos(a), z = std::sin(a);
    m.vertices.push_back(
        {{x * radius, y, z * radius}, {0, ny, 0}, {0.5f + x * 0.5f, 0.5f - z * 0.5f}});
  }
  for (int i = 0; i < segments; ++i)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
}

}  // namespace

// Matching is case-sensitive, and on failure *kind keeps its old value.
bool MeshKindFromName(std::string_view name, MeshKind* kind) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      *kind = MeshKind(i);
      return true;
    }
  }
  return false;
}

std::string_view MeshKindName(MeshKind kind) {
  return size_t(kind) < kNames.size() ? kNames[size_t(kind)] : "unknown";
}

void OrientTriangles(MeshData& m) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex& a = m.vertices[m.indices[i]];
    const Vertex& b = m.vertices[m.indices[i + 1]];
    const Vertex& c = m.vertices[m.indices[i + 2]];
    Vec3 face = engine::Cross(b.position - a.position, c.position - a.position);
    // Just the sign matters, so the normals can be summed without normalising. Triangles with no
    // area give 0 and stay as they are.
    if (engine::Dot(face, a.normal + b.normal + c.normal) < 0)
      std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

// With 18 segments and 10 rings there are 19 x 11 = 209 vertices. The two pole rings give 18
// triangles each and the other eight give 36 each, 324 in all.
MeshData MakeSphere(float radius, int segments, int rings) {
  MeshData m;
  AddGrid(m, segments, rings, [&](float u, float v) {
    float theta = u * 2 * kPi, phi = v * kPi;
    Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
    // In floats sin(pi) is not quite 0, so without this the bottom pole would be a tiny circle and
    // AddGrid would miss the collapsed edge.
    if (v == 0 || v == 1) n = {0, v == 0 ? 1.0f : -1.0f, 0};  // exact poles
    return Vertex{n * radius, n, {u, v}};
  });
  OrientTriangles(m);
  return m;
}

MeshData MakeBox(Vec3 size) {
  MeshData m;
  Vec3 h = size * 0.5f;
  // Each face: normal and two in-plane axes.
  const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                            {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                            {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  // Corners are not shared between faces, giving 24 vertices, so each face keeps a flat normal and
  // its own full texture square.
  for (const auto& f : faces) {
    uint32_t base = uint32_t(m.vertices.size());
    for (int k = 0; k < 4; ++k) {
      // k runs round the face as (-1,-1), (1,-1), (1,1), (-1,1), so splitting it along corners 0
      // and 2 gives two proper triangles.
      float su = (k == 1 || k == 2) ? 1.0f : -1.0f, sv = k >= 2 ? 1.0f : -1.0f;
      Vec3 p = f[0] + f[1] * su + f[2] * sv;
      m.vertices.push_back(
          {{p.x * h.x, p.y * h.y, p.z * h.z}, f[0], {su * 0.5f + 0.5f, 0.5f - sv * 0.5f}});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  OrientTriangles(m);
  return m;
}

MeshData MakeCylinder(float radius, float height, int segments) {
  MeshData m;
  float hh = height * 0.5f;
  AddGrid(m, segments, 1, [&](float u, float v) {
    float a = u * 2 * kPi;
    Vec3 n{std::cos(a), 0, std::sin(a)};
    return Vertex{{n.x * radius, hh - v * height, n.z * radius}, n, {u, v}};
  });
  AddCap(m, radius, hh, 1, segments);
  AddCap(m, radius, -hh, -1, segments);
  OrientTriangles(m);
  return m;
}

MeshData MakeCapsule(float radius, float height, int segments, int capRings) {
  MeshData m;
  // Half the length of the straight part. A height below twice the radius clamps to 0 and gives a
  // sphere.
  float half = std::max(height * 0.5f - radius, 0.0f);
  int rows = capRings * 2 + 1;
  AddGrid(m, segments, rows, [&](float u, float v) {
    // Rows 0..capRings walk the top cap, the middle row is the straight side.
    int r = int(std::lround(v * rows));
    float phi;
    float yOff;
    // With capRings = 3, rows 0 to 3 take phi from 0 to 90 degrees and rows 4 to 7 from 90 to 180.
    // Rows 3 and 4 are both equators, one at +half and one at -half, and the side spans them.
    // capRings must be at least 1, as it divides here.
    if (r <= capRings) {
      phi = 0.5f * kPi * r / capRings;
      yOff = half;
    } else {
      phi = 0.5f * kPi + 0.5f * kPi * (r - capRings - 1) / capRings;
      yOff = -half;
    }
    float theta = u * 2 * kPi;
    Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
    if (r == 0 || r == rows) n = {0, r == 0 ? 1.0f : -1.0f, 0};
    return Vertex{n * radius + Vec3{0, yOff, 0}, n, {u, v}};
  });
  OrientTriangles(m);
  return m;
}

MeshData MakeDisc(float radius, int segments) {
  MeshData m;
  AddCap(m, radius, 0, 1, segments);
  OrientTriangles(m);
  return m;
}

MeshData MakeTorus(float majorRadius, float tubeRadius, int segments, int tubeSegments) {
  MeshData m;
  AddGrid(m, segments, tubeSegments, [&](float u, float v) {
    float a = u * 2 * kPi, b = v * 2 * kPi;
    Vec3 ring{std::cos(a), 0, std::sin(a)};
    // Goes round the tube: b = 0 points away from the ring's centre and a quarter turn points up.
    Vec3 n = ring * std::cos(b) + Vec3{0, std::sin(b), 0};
    // u counts segments rather than 0 to 1, so a repeating texture tiles once per segment instead
    // of stretching round the whole ring.
    return Vertex{ring * majorRadius + n * tubeRadius, n, {u * segments, v}};
  });
  OrientTriangles(m);
  return m;
}

MeshData MakeMesh(MeshKind kind) {
  switch (kind) {
    case MeshKind::kSphere:
      return MakeSphere(0.5f, 18, 10);
    case MeshKind::kBox:
      return MakeBox({1, 1, 1});
    case MeshKind::kCylinder:
      return MakeCylinder(0.5f, 1, 14);
    case MeshKind::kCapsule:
      return MakeCapsule(0.5f, 2, 12, 3);
    case MeshKind::kPlane: {
      MeshData m;
      AddGrid(m, 1, 1, [](float u, float v) {
        return Vertex{{u - 0.5f, 0, 0.5f - v}, {0, 1, 0}, {u, v}};
      });
      OrientTriangles(m);
      return m;
    }
    case MeshKind::kQuad: {
      MeshData m;
      AddGrid(m, 1, 1, [](float u, float v) {
        return Vertex{{u - 0.5f, 0.5f - v, 0}, {0, 0, -1}, {u, v}};
      });
      OrientTriangles(m);
      return m;
    }
    case MeshKind::kDisc:
      return MakeDisc(0.5f, 64);
    // Not a shape: it falls through to the empty mesh, as does a value outside the enum.
    case MeshKind::kCount:
      break;
  }
  return {};
}

}  // namespace gfx
