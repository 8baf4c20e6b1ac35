// Surfaces of the status bar drawn in code: parchment with grain, carved
// wooden frames with mitred corners lit from the top-left, and grain laid
// over shapes rendered from SVG. Deterministic: every build draws the same.
#pragma once

#include <cstdint>

#include "tools/game_data/picture.h"

namespace GameData::StatusBar {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
};

// Parchment over `area`: the base colour mottled by `strength` (0.05 = 5 %)
// and darkened towards the area's edges, like old paper under a frame.
void FillParchment(Picture& pic, Box area, Rgba base, double strength, std::uint32_t seed);

struct WoodTones {
  Rgba light{150, 98, 48, 255};
  Rgba dark{74, 44, 20, 255};
  Rgba lip{0, 0, 0, 0};  // a gilded inner edge when opaque
};

// A picture frame of `thickness` pixels just inside `outer`: four mouldings
// with grain along their length, mitred corners and a rounded profile lit
// from the top-left. The opening inside is left untouched.
void DrawWoodFrame(Picture& pic, Box outer, int thickness, const WoodTones& tones, std::uint32_t seed);

// Multiplies every non-transparent pixel by wood grain running along x (or
// y); `strength` is the largest darkening.
void GrainOver(Picture& pic, double strength, std::uint32_t seed, bool vertical = false);

// Pebbled leather texture on every non-transparent pixel.
void LeatherOver(Picture& pic, double strength, std::uint32_t seed);

// A soft shadow of `pic`'s silhouette: its alpha blurred by `radius` and
// scaled by `opacity`, in `tone`.
Picture SoftShadow(const Picture& pic, int radius, double opacity, Rgba tone = {40, 22, 8, 255});

// Box blur of the alpha channel only (colour copied), `radius` pixels.
Picture BlurAlpha(const Picture& pic, int radius);

}  // namespace GameData::StatusBar
