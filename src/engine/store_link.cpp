#include "engine/store_link.h"

namespace engine {

bool StoreLink::IsWebAddress(const std::string& a) {
  auto starts = [&](const char* p) { return a.rfind(p, 0) == 0; };
  if (!(starts("https://") || starts("http://"))) return false;
  // No spaces or control characters: the address goes to the system's opener as one argument.
  for (unsigned char c : a) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

void StoreLink::Open(const std::string& address) {
  if (!IsWebAddress(address)) return;
  opened_.push_back(address);
  if (opener) opener(address);
}

}  // namespace engine
