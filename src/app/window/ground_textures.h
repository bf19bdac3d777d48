// Procedural textures for the ground: mown outfield, the pitch surface and
// the crowd flip-book sheet. Pure CPU images; deterministic for a given seed.
#pragma once

#include "app/window/image.h"

namespace gfx {

// Field texture mapped over a square of `metres` side centred on the field;
// stripes run along z (parallel to the pitch), `stripeMetres` wide.
Image MakeGrassImage(int size, float metres, float stripeMetres);

// The pitch's worn, rolled surface: light brown-green, greener at the edges,
// scuffed around both batting creases. Rows run along the pitch length.
Image MakePitchImage(int width, int height);

// Crowd sheet: 2 columns x 4 rows of frames; each frame is a block of seated
// spectators, and consecutive frames advance their waving arms.
constexpr int kCrowdColumns = 2, kCrowdRows = 4;
Image MakeCrowdSheet(int frameWidth, int frameHeight);

// Small hash-based value noise in [0, 1); shared by the texture painters.
float ValueNoise(float x, float y, uint32_t seed);

}  // namespace gfx
