// The outside services the menu reports to.
#pragma once

#include <string>

#include "engine/runtime.h"
#include "engine/services.h"

namespace menu {

inline void RecordEvent(std::string name, std::string category) {
  engine::rt().services().analytics.Record(std::move(name), std::move(category));
}

inline engine::StoreLink& StoreLinks() {
  return engine::rt().services().storeLink;
}

}  // namespace menu
