// The shared warm palette as the terrain family uses it, plus the few
// terrain-only tones (forest floors, deep river water, pine greens).
#pragma once

#include "tools/game_data/terrain_paint.h"

namespace GameData::Terrain::Palette {

// Shared palette tones, each a constexpr Colour built by Hex from a packed RGB value, so any file
// including this header can use them as compile-time constants.
inline constexpr Colour kParchment = Hex(0xf3e3c0);
inline constexpr Colour kParchmentMid = Hex(0xe8d2a6);
inline constexpr Colour kParchmentDark = Hex(0xd9bd8a);
inline constexpr Colour kLeather = Hex(0x8a5a2b);
inline constexpr Colour kWood = Hex(0x6b4220);
inline constexpr Colour kWoodDark = Hex(0x4a2c14);
inline constexpr Colour kInk = Hex(0x3b2414);
inline constexpr Colour kGrassLight = Hex(0x9bb45a);
inline constexpr Colour kGrass = Hex(0x7d9a45);
inline constexpr Colour kGrassDark = Hex(0x5f7a34);
inline constexpr Colour kSage = Hex(0xa9b48a);
inline constexpr Colour kWater = Hex(0x4f86a8);
inline constexpr Colour kWaterDeep = Hex(0x3a6b8c);
inline constexpr Colour kWaterLight = Hex(0x7fb2cf);
inline constexpr Colour kRockLight = Hex(0xb8aa94);
inline constexpr Colour kRock = Hex(0x8c8478);
inline constexpr Colour kRockShade = Hex(0x5e5a58);
inline constexpr Colour kBrick = Hex(0xa8452e);
inline constexpr Colour kGold = Hex(0xe0b040);
inline constexpr Colour kGoldBright = Hex(0xffd020);

// Terrain-only tones follow; the river pair sits apart from the shared water trio above.
inline constexpr Colour kRiverDeep = Hex(0x2c5674);
inline constexpr Colour kRiverMid = Hex(0x356585);
inline constexpr Colour kSand = Hex(0xd9c08e);
inline constexpr Colour kWetSand = Hex(0xa88c5e);
inline constexpr Colour kMud = Hex(0x6e5a36);
// The mountain strip fills each peak's shadow polygon with this tone at 0.35 opacity, before any
// peak body is drawn.
inline constexpr Colour kShadow = Hex(0x1e2a1a);

}  // namespace GameData::Terrain::Palette
