// Slides an object sideways with the finger, inside an x range, on the ground.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/field_parse.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
}

struct Boundary {
  float xMin = 0;
  float xMax = 0;
};

// Written in scene files as [xMin, xMax].
template <>
struct engine::FieldTraits<Boundary> {
  static const char* Expected() { return "[xMin, xMax]"; }
  static std::string Parse(const ConfigValue& v, Boundary& out, LoadContext&) {
    double lo = 0, hi = 0;
    if (!v.IsArray() || v.size() != 2 || !v[0].GetNumber(lo) || !v[1].GetNumber(hi))
      return "expected [xMin, xMax]";
    out = {static_cast<float>(lo), static_cast<float>(hi)};
    return {};
  }
};

class PlayerController : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "PlayerController";
  static void Fields(engine::FieldSet<PlayerController>& f);

  engine::GameObject* rb = nullptr;
  // Units per pixel of finger movement per second of step time.
  float speed = 0;
  Boundary boundray;

  void FixedUpdate();
};
