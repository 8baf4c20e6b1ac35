// The ground of the map view: every tile's terrain picture, the border
// beyond the map's edges, the hostile overlay, the event icons, the known
// treasure, the native trading posts and the blinking outline of the
// destination town. The tables say which cell of which picture strip each
// code shows; drawing reads the map and never changes it.
#pragma once

#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/rect.h"
#include "game/screens/game_images.h"

namespace Kit {

class GameModel;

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

// The ground of the view: terrain, border and overlays of every tile around
// the camera, clipped to `view`, then the destination outline while `lit`.
void DrawMapGround(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view, bool lit);

}  // namespace Kit
