// A text as the inside of a JSON string: quotes, backslashes and control
// characters escaped, everything else as it is.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string JsonEscape(std::string_view s);

}  // namespace engine
