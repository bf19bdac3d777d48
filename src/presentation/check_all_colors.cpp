/*
 * Start overwrites each material slot of the listed renderers with the one material, so their
 * earlier materials are lost.
 */
#include "presentation/check_all_colors.h"

#include "engine/render_model.h"

void CheckAllColors::Fields(engine::FieldSet<CheckAllColors>& f) {
  f("Objecscst", &CheckAllColors::Objecscst);
  f("children", &CheckAllColors::children);
}

void CheckAllColors::Start() {
  for (engine::MeshRenderer* r : children) {
    for (engine::Material& slot : r->materials) slot = Objecscst;
  }
}
