// The plains strip: the three plains pictures the map's tile codes name, the
// same pictures on ground that turns from lush to dry by its corners, the
// softened edges and corners for terrain that meets a neighbour which does
// not continue it, and the faint cloud shade that drifts across large stretches. The map
// view picks cells from the tile's position, so a field shows no 32-pixel
// repeat while every cell still meets its neighbours seamlessly.
#pragma once

#include "tools/game_data/picture.h"
#include "tools/game_data/terrain_paint.h"

namespace GameData::Terrain {

// Layout of IDB_PLAINS; the map view reads the same numbers.
inline constexpr int kPlainsVariants = 3;  // the tile codes' pictures
inline constexpr int kCornerSets = 16;     // bit 0 north-west, 1 north-east, 2 south-west, 3 south-east
// Ground: cell variant + kPlainsVariants * dryCorners (cells 0..2 are the
// tile codes' own pictures, on lush ground throughout).
inline constexpr int kGroundCells = kPlainsVariants * kCornerSets;
// Softened edges: cell kSoftEdgeFirst + side * kSoftEdgeVariants + variant,
// sides north, east, south, west.
inline constexpr int kSoftEdgeFirst = kGroundCells;
inline constexpr int kSoftEdgeVariants = 2;
// Cloud shade: cell kShadeFirst + shadedCorners (cell kShadeFirst is clear).
inline constexpr int kShadeFirst = kSoftEdgeFirst + 4 * kSoftEdgeVariants;
// Corner bays: cell kBayFirst + corner (0 north-west, 1 north-east, 2
// south-west, 3 south-east).
inline constexpr int kBayFirst = kShadeFirst + kCornerSets;
inline constexpr int kPlainsCells = kBayFirst + 4;

enum class Side { North, East, South, West };

// Plains picture `variant` on ground whose corners in `dryCorners` lie in
// dry grass; corner set 0 is PlainsCell(variant).
Canvas BlendedPlainsCell(int variant, int dryCorners);
// Plains ground over the outer few pixels of one side, fading raggedly into
// transparency, with a shaded rim where it meets the terrain it covers.
Canvas SoftEdgeCell(Side side, int variant);
// Plains ground over a rounded corner of the tile, as ragged as SoftEdgeCell:
// where a terrain reaches a corner that its neighbours leave to plains.
Canvas BayCell(int corner);
// A translucent cool shade over the corners in `shadedCorners`, fading
// across the tile with a noisy border.
Canvas ShadeCell(int shadedCorners);

}  // namespace GameData::Terrain
