// Hand-made surface effects for the menu pictures: paper and canvas grain,
// wood streaks and vignettes, all deterministic so every build draws the same.
#pragma once

#include <cstdint>

#include "tools/game_data/picture.h"

namespace GameData::Menus {

struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// Mottled parchment: blotches and fibres that lighten and darken the colour;
// `strength` is the largest brightness change (0.1 = 10 %). Alpha is kept.
void PaperGrain(Picture& pic, double strength, std::uint32_t seed, int period = 0);
// Fine brush-and-canvas texture for painted backdrops.
void CanvasGrain(Picture& pic, double strength, std::uint32_t seed);
// Long streaks along x (or y) inside `area`, for planks and rolled wood.
void WoodStreaks(Picture& pic, PixelArea area, double strength, std::uint32_t seed, bool vertical = false);
// Darkens towards the corners: 0 at the centre, `strength` at the corners.
void Vignette(Picture& pic, double strength, Rgba tone = {59, 36, 20, 255});

}  // namespace GameData::Menus
