// The ground of the map view: every tile's terrain picture, the border
// beyond the map's edges, the hostile overlay, the event icons, the known
// treasure, the native trading posts and the blinking outline of the
// destination town. The tables say which cell of which picture strip each
// code shows; drawing reads the map and never changes it. Where the plains
// strip offers several looks of one picture (lush or dry corners, softened
// sides, cloud shade) the tile's position and its neighbours choose, so
// large stretches show no repeat while the tile codes keep their meaning.
#pragma once

#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/rect.h"
#include "game/screens/game_images.h"

namespace Kit {

class GameModel;
struct TerrainMap;

inline constexpr int kMapTilePixels = 32;

// One cell of a picture strip.
struct StripCell {
  ImageId image;
  int cell;
  friend bool operator==(StripCell, StripCell) = default;
};

// Rounds toward minus infinity, so points left of or above the map give
// negative tile numbers.
int TileOfPixel(int pixel);

// The picture of a tile code inside the map; none for a code without one.
std::optional<StripCell> TerrainCell(int tileCode);
// Drawn over a river tile of the first row (cell 8) and of the last (cell 9).
std::optional<StripCell> RiverEdgeCell(int row);
// The border beyond the map's edges: mountains above and below, water east
// and west, and farther out one of three pictures picked by the journey's
// table of picture variants ([column mod 32][row mod 32]).
StripCell BorderCell(int column, int row, const GameModel& model);
// The event icon cell for a block's event code; none for a code without one
// (the caller keeps the cell of the previous icon).
std::optional<int> EventIconCell(int eventCode);
// The icon of the legendary treasure once its hint is known (codes 139-141).
std::optional<int> TreasureIconCell(int treasureCode);

// The look of a plains picture at a map tile: its cell on ground whose
// corners turn dry in patches. Corners touching anything but plains stay
// lush, the ground every other terrain picture is laid on.
int PlainsLookCell(int plainsCell, int column, int row, const TerrainMap& map);
// Sides (bit 0 north, 1 east, 2 south, 3 west) where a patch terrain's
// picture runs to the tile's edge but the neighbour does not continue it;
// the map softens them into plains. Neighbours beyond the map count as
// continuing.
int UnmatchedSides(int column, int row, const TerrainMap& map);
// Corners (bit 0 north-west, 1 north-east, 2 south-west, 3 south-east)
// where a patch terrain's picture reaches the corner but a neighbour around
// it leaves that corner to plains; the map rounds them off into plains.
// Corners of sides already softened are left out.
int UnmatchedCorners(int column, int row, const TerrainMap& map);
// The same, given the tile's UnmatchedSides (the map's drawing has them).
int UnmatchedCornersBeside(int column, int row, const TerrainMap& map, int softened);
// The cloud shade's cell over a map tile; none where the tile lies in sun.
std::optional<int> ShadeCell(int column, int row);

// The ground of the view: terrain, border and overlays of every tile around
// the camera, clipped to `view`, then the destination outline while `lit`.
void DrawMapGround(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view, bool lit);

}  // namespace Kit
