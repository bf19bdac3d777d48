// What a scene file's text must be before the TOML parser sees it. The parser
// recurses once per level of nesting and per part of a dotted key, so a deep
// file overflows the stack; and it misreads some characters above 0x7f that
// stand outside a string or a comment (its whitespace tables have holes).
// Both are refused here first, with the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Bigger than any scene needs by far ("Cricket" is 60 KB), small enough to read at once.
constexpr size_t kMaxSceneFileBytes = size_t{4} * 1024 * 1024;
// Arrays and inline tables inside one another.
constexpr int kMaxValueNesting = 16;
// Parts of a dotted key or table header: [object.GameManager."Ball Speed"] has 3.
constexpr int kMaxKeyParts = 8;

// Empty when the text may go to the parser; else "line N: what is wrong".
std::string CheckSceneText(std::string_view text);

}  // namespace engine
