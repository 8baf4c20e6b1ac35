// The pieces of the map sprite family, one maker per picture (or set of
// pictures); map_sprite_art.cpp puts them under their catalog identifiers.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "tools/game_data/picture.h"

namespace GameData::MapSprite {

// Screen headings, in degrees counter-clockwise from east, in the order the
// game indexes wagon rows and path arrows: west, north, east, south,
// south-west, south-east, north-east, north-west.
inline constexpr std::array<double, 8> kHeadingDegrees{180, 90, 0, 270, 225, 315, 45, 135};

// assets/art/sprites: hand-drawn SVG for the symbols, the trading post,
// the digits and the notice badge.
struct SpriteSources {
  std::filesystem::path folder;
  std::filesystem::path Symbol(const std::string& name) const { return folder / "symbols" / (name + ".svg"); }
};

// A symbol (assets/art/sprites/symbols/<name>.svg) rendered at side x side.
Picture RenderSymbol(const SpriteSources& sources, const std::string& name, int side);

Picture MakeMapIcons(const SpriteSources& sources);     // 12 event tokens in a row
Picture MakeTradingPost(const SpriteSources& sources);  // the native trading post
Picture MakePathHourglass(const SpriteSources& sources);
// The grain sack beside the food a planned route will eat.
Picture MakePathFood(const SpriteSources& sources);
Picture MakeDigits(const SpriteSources& sources);       // 0-9 in a row
Picture MakeWagonStrip();                               // 4 frames x 8 facings

struct PointerStrips {
  Picture plain;  // the planned path
  Picture lit;    // the step the wagon is on
};
PointerStrips MakePointerStrips();

// Floating resource notices by catalog identifier.
std::map<std::string, Picture> MakeNotices(const SpriteSources& sources);

}  // namespace GameData::MapSprite
