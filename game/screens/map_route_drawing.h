// What moves over the map view's ground: the planned route as arrows ending
// in a flag, the step being walked lit, the wagon's own tile and the
// blinking selector while the wagon stands, the hourglass with the route's
// cost in turns beside its last tile, and the wagon itself.
#pragma once

#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/rect.h"
#include "game/model/terrain_map.h"
#include "game/screens/game_images.h"

namespace Kit {

class GameModel;

// The presentation state the route and wagon keep between frames.
struct MapSprites {
  int wagonFrame = 0;  // 0-3, advanced every 10 updates while the wagon walks
  int flagCell = 8;    // the route's end flag: 8 pointing west, 9 east
};

// The arrow cell (0-7, by direction: west, north, east, south, south-west,
// south-east, north-east, north-west) of a step between neighbouring tiles;
// -1 for tiles that are not neighbours.
int ArrowCell(TilePos from, TilePos to);
// The end flag by the wagon's facing: 8 facing west-ward, 9 east-ward, the
// previous flag while facing straight north or south.
int FlagCell(int facing, int previousFlag);

// Where the hourglass with the turn count (width x height) goes beside the
// route's last tile: west of it when the last step points west, south,
// south-west or north-west, else east; on the other side when that would
// leave the view; above the tile (below at the top edge) when neither side
// fits. Always inside `view`.
Rect TurnCountPlace(const Rect& tile, int lastArrowCell, int width, int height, const Rect& view);

// The route, the wagon's tile and selector, the turn count and the wagon,
// clipped to `view`. `lit`: the shared blink.
void DrawRouteAndWagon(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view,
                       const MapSprites& sprites, bool lit);
// The wagon alone (what event panels show over the map).
void DrawWagon(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view,
               const MapSprites& sprites);

}  // namespace Kit
