/*
 * Checked every update; no companions, or only null ones, means the target is hidden.
 */
#include "presentation/shown_alongside.h"

#include <algorithm>

#include "engine/object.h"

void ShownAlongside::Update() {
  const bool shown = std::ranges::any_of(
      companions, [](const engine::GameObject* c) { return c && c->activeInHierarchy(); });
  if (target->activeSelf() != shown) target->SetActive(shown);
}
