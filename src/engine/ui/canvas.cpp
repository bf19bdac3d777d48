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
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

}  // namespace engine
