// What the window platform draws: meshes by name with their materials,
// trails behind moving objects, and cameras. The simulator and tests only
// keep the model.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"
#include "engine/render_types.h"

namespace engine {

// Meshes are named by the platform that draws them (the window's shapes,
// ground and "figure:ROLE" cricketers); a platform that lists its names has
// any other refused at load. Hidden when the component is disabled.
class MeshRenderer : public Behaviour {
 public:
  static constexpr const char* kComponentName = "MeshRenderer";

  // Slot 0, added when there is none. Materials are values, so changing it
  // changes this renderer only.
  Material& material();
  const Material* FirstMaterial() const { return materials.empty() ? nullptr : &materials[0]; }

  static void Fields(FieldSet<MeshRenderer>& f);
  void SetMesh(MeshName m) { mesh = std::move(m.name); }

  std::string mesh = "box";
  std::vector<Material> materials;
  bool castShadows = true;
};

// Points left behind in the last `time` seconds of scaled time, at least
// minVertexDistance apart. Disabled or hidden, it stops collecting.
class TrailRenderer : public Behaviour {
 public:
  static constexpr const char* kComponentName = "TrailRenderer";
  struct Point {
    Vec3 position;
    double time;
  };

  TrailRenderer() = default;
  // A copy takes the configuration, not the points.
  TrailRenderer(const TrailRenderer& o)
      : Behaviour(o),
        time(o.time),
        width(o.width),
        color(o.color),
        minVertexDistance(o.minVertexDistance) {}

  // Drops every point, so that a teleported object leaves no streak behind.
  void Clear() { points_.clear(); }
  const std::deque<Point>& points() const { return points_; }

  void Update();

  static void Fields(FieldSet<TrailRenderer>& f);
  static void Methods(MethodSet<TrailRenderer>& m);

  float time = 0.5f;  // seconds a point lasts
  float width = 0.1f;
  Color color;
  float minVertexDistance = 0.05f;

 private:
  std::deque<Point> points_;
};

class Camera : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Camera";

  static void Fields(FieldSet<Camera>& f);

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  // Of the shown, enabled cameras the deepest draws.
  float depth = 0;
};

// The camera that draws: shown, enabled, highest depth; on equal depth the
// first created. Null when there is none.
Camera* MainCamera(Scene& scene);

}  // namespace engine
