/*
 * Runs onClick behind one gate that taps and direct calls share.
 */
#include "engine/ui/button.h"

#include "engine/object.h"

namespace engine {

void Button::Press() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
