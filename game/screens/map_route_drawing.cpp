/*
 * Draws everything over the map's ground. Route steps get arrows, with a flag on the last step,
 * and the step being walked is redrawn from a lit strip. While the wagon stands, its tile and the
 * blinking selector are marked. A turns-and-food label goes beside the route's end, and the wagon
 * is drawn last. Drawing goes through a Graphics copy clipped to the view and translated to its
 * origin, so positions are tile coordinates times the tile size minus the camera. TurnCountPlace
 * picks the label's spot from the final arrow and the view's bounds.
 */
#include "game/screens/map_route_drawing.h"

#include <algorithm>
#include <string>

#include "framework/graphics/digit_strip.h"
#include "game/model/game_model.h"
#include "game/screens/map_terrain_drawing.h"

namespace Kit {

namespace {

constexpr int kFlagWest = 8;
constexpr int kFlagEast = 9;
constexpr int kFramesPerHeading = 4;
constexpr int kTurnCountGap = 2;  // between the tile, the hourglass and the digits
// The diagonal headings, after west, north, east and south.
constexpr int kSouthWest = 4;
constexpr int kSouthEast = 5;
constexpr int kNorthEast = 6;
constexpr int kNorthWest = 7;

const Color kWagonTileFill{255, 255, 255, 64};
const Color kWagonTileOutline{255, 255, 0};
const Color kSelectorOutline{0, 255, 0};
// Between the turns and the food of the route's label.
constexpr int kRouteFigureGap = 8;
// The plate under a route's food that would end at or below the warning.
const Color kLowFoodPlate{150, 28, 20, 210};
const Color kLowFoodRim{255, 214, 120};

// Arrows pointing west, south, south-west or north-west put the turn count
// on the tile's west side.
bool PointsWestOrSouth(int arrowCell) {
  return arrowCell == kDirectionWest || arrowCell == kDirectionSouth || arrowCell == kSouthWest ||
         arrowCell == kNorthWest;
}

// A tile left of or above the camera gets negative coordinates and is cut by the clip.
Rect TileRectOnView(TilePos tile, const GameModel& model) {
  return {tile.x * kMapTilePixels - model.cameraX, tile.y * kMapTilePixels - model.cameraY, kMapTilePixels,
          kMapTilePixels};
}

bool InsideHorizontally(int x, int width, const Rect& view) { return x >= view.mX && x + width <= view.Right(); }

void OutlineTile(Graphics& g, const Rect& tile, const Color& color) {
  g.SetColor(color);
  g.DrawRect(tile.mX, tile.mY, tile.mWidth - 1, tile.mHeight - 1);
}

// The cell a route step shows: an arrow from the step before, the flag at the end.
int StepCell(const std::vector<TilePos>& route, std::size_t step, int flagCell) {
  // A non-final step reads the tile before it, so callers pass step >= 1. The last step shows the
  // flag whatever direction it came from.
  return step + 1 == route.size() ? flagCell : ArrowCell(route[step - 1], route[step]);
}

void DrawArrows(Graphics& g, const GameImages& images, const GameModel& model, int flagCell) {
  const std::vector<TilePos>& route = model.route;
  MemoryImage* arrows = images.Get(ImageId::IDB_POINTERS);
  if (arrows == nullptr) return;
  // The loop starts at the second tile, so the route's first tile never gets an arrow; off-map
  // steps are skipped.
  for (std::size_t step = 1; step < route.size(); ++step) {
    if (!TerrainMap::inside(route[step].x, route[step].y)) continue;
    const Rect tile = TileRectOnView(route[step], model);
    g.DrawCell(arrows, tile.mX, tile.mY, StepCell(route, step, flagCell));
  }
  // The step being walked stands out.
  const std::size_t walked = static_cast<std::size_t>(std::max(model.routeStep - 1, 0));
  MemoryImage* lit = images.Get(ImageId::IDB_POINTERSB);
  if (model.moving && lit != nullptr && walked >= 1 && walked < route.size()) {
    const Rect tile = TileRectOnView(route[walked], model);
    g.DrawCell(lit, tile.mX, tile.mY, StepCell(route, walked, flagCell));
  }
}

void DrawStandingMarks(Graphics& g, const GameModel& model, bool lit) {
  const Rect wagonTile = TileRectOnView(model.wagonTile, model);
  g.SetColor(kWagonTileFill);
  g.FillRect(wagonTile);
  OutlineTile(g, wagonTile, kWagonTileOutline);
  // The selector outline shows only on the lit half of the shared blink, while the wagon tile
  // stays marked.
  if (lit) OutlineTile(g, TileRectOnView(model.selectorTile, model), kSelectorOutline);
}

// One figure of the route's label: its picture and its number.
struct RouteFigure {
  MemoryImage* picture;
  int number;
};

// For example, a 20-pixel picture, number 125 and 8-pixel digits give 20 + 2 + 3 * 8 = 46.
int FigureWidth(const RouteFigure& figure, int digitWidth) {
  return figure.picture->GetWidth() + kTurnCountGap +
         static_cast<int>(std::to_string(figure.number).size()) * digitWidth;
}

void DrawFigure(Graphics& g, const RouteFigure& figure, MemoryImage* digits, int x, int y, int height) {
  g.DrawImage(figure.picture, x, y + (height - figure.picture->GetHeight()) / 2);
  DrawNumberFromStrip(g, figure.number, x + figure.picture->GetWidth() + kTurnCountGap,
                      y + (height - digits->GetHeight()) / 2, digits, 0);
}

// The turns the route costs and, beside them, the food it will eat; the food
// sits on a warning plate when it would leave the train at or below the
// low-food level.
void DrawTurnCount(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view) {
  const std::vector<TilePos>& route = model.route;
  MemoryImage* hourglass = images.Get(ImageId::IDB_PATHTIME);
  MemoryImage* sack = images.Get(ImageId::IDB_PATHFOOD);
  MemoryImage* digits = images.Get(ImageId::IDB_NUMBERS);
  if (hourglass == nullptr || sack == nullptr || digits == nullptr) return;
  // The strip holds the ten digits side by side, so each is a tenth of its width.
  const int digitWidth = digits->GetWidth() / 10;
  const RouteFigure turns{.picture = hourglass, .number = model.estimateTurns()};
  const RouteFigure food{.picture = sack, .number = model.estimateFood()};
  const int turnsWidth = FigureWidth(turns, digitWidth);
  const int width = turnsWidth + kRouteFigureGap + FigureWidth(food, digitWidth);
  // Both figures share the tallest height, and DrawFigure centres each part within it.
  const int height = std::max({hourglass->GetHeight(), sack->GetHeight(), digits->GetHeight()});
  // This needs at least two route tiles; DrawRouteAndWagon calls it only when there are.
  const std::size_t last = route.size() - 1;
  const int lastArrow = ArrowCell(route[last - 1], route[last]);
  const Rect place = TurnCountPlace(TileRectOnView(route[last], model), lastArrow, width, height, view);
  DrawFigure(g, turns, digits, place.mX, place.mY, height);
  const int foodX = place.mX + turnsWidth + kRouteFigureGap;
  if (model.routeEndsLowOnFood()) {
    // The plate reaches kTurnCountGap beyond the food figure on both sides.
    const Rect plate(foodX - kTurnCountGap, place.mY, FigureWidth(food, digitWidth) + 2 * kTurnCountGap, height);
    g.SetColor(kLowFoodPlate);
    g.FillRect(plate);
    g.SetColor(kLowFoodRim);
    g.DrawRect(plate);
  }
  DrawFigure(g, food, digits, foodX, place.mY, height);
}

}  // namespace

int ArrowCell(TilePos from, TilePos to) {
  for (std::size_t d = 0; d < kDirectionSteps.size(); ++d) {
    // Only a step of exactly one tile in a listed direction matches; a jump or a zero step falls
    // through to -1.
    if (kDirectionSteps[d].dx == to.x - from.x && kDirectionSteps[d].dy == to.y - from.y) return static_cast<int>(d);
  }
  return -1;
}

int FlagCell(int facing, int previousFlag) {
  switch (facing) {
    case kDirectionWest:
    case kSouthWest:
    case kNorthWest: return kFlagWest;
    case kDirectionEast:
    case kSouthEast:
    case kNorthEast: return kFlagEast;
    // Facing straight north or south keeps the previous flag, so the flag does not flip on
    // vertical steps.
    default: return previousFlag;
  }
}

Rect TurnCountPlace(const Rect& tile, int lastArrowCell, int width, int height, const Rect& view) {
  // Example: tile at x 10, 32 wide, label 50 wide, last arrow west. West x = 10 - 2 - 50 = -42
  // leaves a view starting at 0, so the east side is tried next. If that also fails, the label is
  // centred over the tile.
  const int west = tile.mX - kTurnCountGap - width;
  const int east = tile.Right() + kTurnCountGap;
  const bool westFirst = PointsWestOrSouth(lastArrowCell);
  int x = westFirst ? west : east;
  int y = tile.mY + (tile.mHeight - height) / 2;
  if (!InsideHorizontally(x, width, view)) {
    const int other = westFirst ? east : west;
    if (InsideHorizontally(other, width, view)) {
      x = other;
    } else {
      x = tile.mX + (tile.mWidth - width) / 2;
      y = tile.mY - kTurnCountGap - height;
      if (y < view.mY) y = tile.Bottom() + kTurnCountGap;
    }
  }
  // The max keeps clamp's upper bound from dropping below its lower one (std::clamp requires lo <=
  // hi). A label wider than the view is pinned to its left or top edge.
  x = std::clamp(x, view.mX, std::max(view.mX, view.Right() - width));
  y = std::clamp(y, view.mY, std::max(view.mY, view.Bottom() - height));
  return {x, y, width, height};
}

void DrawWagon(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view,
               const MapSprites& sprites) {
  MemoryImage* wagon = images.Get(ImageId::IDB_WAGON);
  if (wagon == nullptr) return;
  Graphics clipped(g);
  clipped.IntersectClip(view);
  clipped.Translate(view.mX, view.mY);
  // The wagon's pixel position is its tile's top-left, so half a tile is added to centre the
  // sprite there.
  const int centreX = model.wagonPixelX + kMapTilePixels / 2 - model.cameraX;
  const int centreY = model.wagonPixelY + kMapTilePixels / 2 - model.cameraY;
  // Eight headings of four frames each: facing 2 at frame 3 gives cell 11. A facing outside 0-7 is
  // clamped into it.
  const int cell = std::clamp(model.facing, 0, 7) * kFramesPerHeading + sprites.wagonFrame % kFramesPerHeading;
  clipped.DrawCell(wagon, centreX - wagon->GetCellWidth() / 2, centreY - wagon->GetCellHeight() / 2, cell);
}

void DrawRouteAndWagon(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view,
                       const MapSprites& sprites, bool lit) {
  Graphics clipped(g);
  clipped.IntersectClip(view);
  clipped.Translate(view.mX, view.mY);
  const bool hasRoute = model.route.size() >= 2;
  if (hasRoute) DrawArrows(clipped, images, model, sprites.flagCell);
  if (!model.moving) DrawStandingMarks(clipped, model, lit);
  // The label's bounds are given in the translated coordinates that clipped uses.
  if (hasRoute) DrawTurnCount(clipped, images, model, Rect(0, 0, view.mWidth, view.mHeight));
  // The plain g is passed because DrawWagon clips and translates on its own; passing clipped would
  // translate twice.
  DrawWagon(g, images, model, view, sprites);
}

}  // namespace Kit
