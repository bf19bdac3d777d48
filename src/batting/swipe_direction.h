// The eight screen directions a stroke can take, and None for a stroke that
// does not count. Held in int32 so scene files and saves see stable numbers.
#pragma once

#include <cstdint>

enum class SwipeDirection : int32_t {
  None = 0,
  Up = 1,
  UpRight = 2,
  Right = 3,
  DownRight = 4,
  Down = 5,
  DownLeft = 6,
  Left = 7,
  UpLeft = 8,
};

const char* SwipeDirectionName(SwipeDirection d);
