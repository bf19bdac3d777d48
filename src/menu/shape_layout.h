// Places its object's rect by the screen's shape: one place on a landscape
// screen, another on a narrow or upright one (the canvas is scaled to the
// screen's height, so a narrow screen has few reference pixels across).
// A Text on the same object takes the font size of the shape.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

class ShapeLayout : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "ShapeLayout";
  static void Fields(engine::FieldSet<ShapeLayout>& f);

  void Start() { Update(); }
  void Update();

  // Reference pixels across below which the screen counts as narrow (4:3 has 960).
  float narrowerThan = 900;
  engine::Vec2 widePosition, wideSize{100, 100};
  engine::Vec2 narrowPosition, narrowSize{100, 100};
  // 0 leaves the Text's size alone.
  int wideFontSize = 0;
  int narrowFontSize = 0;
};
