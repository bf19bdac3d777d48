#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {
namespace {

bool IsRootCanvas(const Canvas& c) {
  const Transform* p = c.transform().parent();
  return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

}  // namespace

std::vector<Canvas*> RootCanvasesInDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](const Canvas* c) { return !c->enabled || !IsRootCanvas(*c); });
  // Stable by sortingOrder. An insertion sort: a scene has a handful of canvases, and
  // std::stable_sort takes a buffer from the heap on every call (each tap asks twice).
  for (size_t i = 1; i < canvases.size(); ++i) {
    Canvas* c = canvases[i];
    size_t j = i;
    for (; j > 0 && c->sortingOrder < canvases[j - 1]->sortingOrder; --j)
      canvases[j] = canvases[j - 1];
    canvases[j] = c;
  }
  return canvases;
}

}  // namespace engine
