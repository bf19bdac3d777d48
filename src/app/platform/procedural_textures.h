// Pictures that scene materials and interface sprites name, painted at
// start-up (the game ships no image files). Icons are white on transparent
// so that an Image's colour tints them.
//
//   surfaces: "grass", "pitch", "crowd" (the 2 x 4 flip-book sheet), "ball",
//             "wood", "checker", "stripes", "concrete"
//   icons:    "circle", "pause", "play", "arrow_left", "arrow_right",
//             "loft_on" and "loft_off" (a rounded plate, its rim),
//             "arrow_straight", "arrow_leg_spin", "arrow_off_spin" (a ball
//             type's path), "frame" (a rim: chosen), "stumps", "bat", "trophy"
//   pictures: "stadium" (the menu's backdrop)
#pragma once

#include <span>
#include <string_view>

#include "app/window/image.h"

namespace app {

// False, leaving `out` alone, for a name no painter knows.
bool PaintNamedTexture(std::string_view name, gfx::Image* out);
std::span<const std::string_view> NamedTextures();
// Icons are drawn clamped and unfiltered-at-edges; surfaces repeat.
bool IsIcon(std::string_view name);

}  // namespace app
