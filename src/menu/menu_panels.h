// Showing and hiding the menu's panels, which a scene may leave unset.
#pragma once

#include "engine/object.h"

namespace menu {

inline void SetShown(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace menu
