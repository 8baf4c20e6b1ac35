// Pixel effects the map sprites share: a dark outline of the sprite's own
// hue, a soft drop shadow to the bottom-right (light comes from the top-left)
// and a coloured glow for highlighted path marks.
#pragma once

#include <string_view>

#include "tools/game_data/picture.h"

namespace GameData::MapSprite {

// Adds a one-pixel rim around the silhouette, coloured like the pixels it
// borders but darkened towards ink, so every sprite keeps its own hue.
Picture Outlined(const Picture& sprite, double darkness = 0.72);

// Throws unless the picture's outermost pixels are clear: the rim added by
// Outlined needs that last pixel, and a model or font change must not cut
// it off quietly.
void RequireClearBorder(const Picture& sprite, std::string_view what);

// Puts a blurred, offset copy of the silhouette under the sprite.
Picture WithShadow(const Picture& sprite, int dx, int dy, double opacity);

// Puts a soft halo of `colour` (radius in pixels) under the sprite.
Picture WithGlow(const Picture& sprite, Rgba colour, int radius, double opacity);

}  // namespace GameData::MapSprite
