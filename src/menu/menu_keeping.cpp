/*
 * Holds the process's one Keeping, built on the first call and shared by reference.
 */
#include "menu/menu_keeping.h"

namespace menu {

Keeping& keeping() {
  static Keeping k;
  return k;
}

}  // namespace menu
