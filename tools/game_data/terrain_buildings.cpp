// Town buildings and props in three-quarter view.
#include "tools/game_data/terrain_buildings.h"

#include <algorithm>
#include <cmath>

#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_palette.h"

namespace GameData::Terrain {

namespace {

// Fixed window, door and trim colours shared by the buildings below.
constexpr Colour kGlass = Hex(0x3e4a5c);
constexpr Colour kGlassGlint = Hex(0x9fc3d8);
constexpr Colour kDoor = Hex(0x4a2c14);
constexpr Colour kTrim = Hex(0xf3e3c0);

// Half-open span from x0 to x1 - 1 and y0 to y1 - 1, so x1 <= x0 or y1 <= y0 draws nothing.
void Rect(Canvas& c, int x0, int y0, int x1, int y1, Colour colour, double alpha = 1.0) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) c.Blend(x, y, colour, alpha);
  }
}

// Horizontal logs, clapboards or bricks over a wall already filled.
void CoverWall(Canvas& c, Siding kind, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Rows count from the wall's top, so every wall starts its courses the same way.
      const int row = y - y0;
      switch (kind) {
        case Siding::Logs:
          // Odd rows are the dark gaps between logs; the end pixels of each log row get a pale
          // tint.
          if (row % 2 == 1) c.Blend(x, y, Palette::kWoodDark, 0.45);
          if ((x == x0 || x == x1 - 1) && row % 2 == 0) c.Blend(x, y, Palette::kParchmentDark, 0.6);
          break;
        case Siding::Boards:
          if (row % 2 == 1) c.Blend(x, y, Palette::kInk, 0.12);
          break;
        case Siding::Brick:
          // Odd rows are mortar; in even rows a vertical joint falls every 4 pixels, shifted by 2
          // on alternate courses: row 0 has joints where x % 4 == 0, row 2 where (x + 2) % 4 == 0.
          if (row % 2 == 1 || (x + (row / 2 % 2) * 2) % 4 == 0) c.Blend(x, y, Hex(0x6a2a1a), 0.35);
          break;
      }
    }
  }
  // Light from the west leaves the east end of the wall a little darker.
  for (int y = y0; y < y1; ++y) c.Blend(x1 - 1, y, Palette::kInk, 0.18);
}

void Window(Canvas& c, int x, int y) {
  // A 4x4 trim square with a 2x2 pane inset one pixel, glinting at its top-left pixel.
  Rect(c, x - 1, y - 1, x + 3, y + 3, kTrim, 0.9);
  Rect(c, x, y, x + 2, y + 2, kGlass);
  c.Blend(x, y, kGlassGlint, 0.8);
}

void Door(Canvas& c, int x, int base, int height = 4) {
  // Two pixels wide, filling the height rows just above base; the knob sits in the right column
  // halfway up.
  Rect(c, x, base - height, x + 2, base, kDoor);
  c.Blend(x + 1, base - height / 2, Palette::kGold, 0.8);
}

// A gable roof whose ridge runs away from the viewer: the front gable's
// apex at (mid, eave - gable), the slopes reaching `depth` back.
void GableRoof(Canvas& c, const Frame& f, double gable, const RoofColours& roof) {
  // The roof overhangs the wall by one pixel each side and rests on the eave, the top of the wall.
  const double x0 = f.x - 1.0, x1 = f.x + f.width + 1.0, mid = f.x + f.width / 2.0;
  const double eave = f.base - f.wall;
  // Subtracting depth moves the back edge up the picture, which reads as the roof receding; the
  // two halves meet at the ridge through mid.
  const std::vector<Point> west{{x0, eave + 1}, {mid, eave - gable}, {mid, eave - gable - f.depth},
                                {x0, eave + 1 - f.depth}};
  const std::vector<Point> east{{mid, eave - gable}, {x1, eave + 1}, {x1, eave + 1 - f.depth},
                                {mid, eave - gable - f.depth}};
  auto shingles = [&](Colour base) {
    return [=](double, double y) {
      // Shingle courses alternate by pixel row, odd rows at 90 %.
      const bool course = static_cast<int>(std::floor(y)) % 2 == 0;
      return course ? base : Scale(base, 0.9);
    };
  };
  // The west half takes the lit colour and the east half the shade, matching light from the west.
  FillPolygon(c, west, shingles(roof.lit));
  FillPolygon(c, east, shingles(roof.shade));
  // A sunlit ridge and the front barge boards.
  StrokeLine(c, {mid - 0.3, eave - gable - f.depth + 0.5}, {mid - 0.3, eave - gable}, 0.9, Lit(roof.lit, 0.5));
  StrokeLine(c, {x0, eave + 1}, {mid, eave - gable}, 1.0, Scale(roof.shade, 0.8));
  StrokeLine(c, {mid, eave - gable}, {x1, eave + 1}, 1.0, Scale(roof.shade, 0.7));
}

}  // namespace

void DrawGabled(Canvas& layer, const Gabled& house) {
  const Frame& f = house.frame;
  const int eave = f.base - f.wall;
  // Gable height is 32 % of the width: a 13-pixel nave gets a 4.16-pixel gable.
  const double gable = f.width * 0.32;
  const double mid = f.x + f.width / 2.0;
  // The chimney shaft goes down before the roof so the roof covers its lower part; its cap is
  // drawn after the roof, so it always shows.
  if (house.chimney) Rect(layer, f.x + f.width - 4, eave - f.depth - 3, f.x + f.width - 2, eave - f.depth + 2,
                          Palette::kRock);
  Rect(layer, f.x, eave, f.x + f.width, f.base, house.wall);
  CoverWall(layer, house.siding, f.x, eave, f.x + f.width, f.base);
  const std::vector<Point> front{{static_cast<double>(f.x), static_cast<double>(eave)},
                                 {static_cast<double>(f.x + f.width), static_cast<double>(eave)},
                                 {mid, eave - gable}};
  // The front gable triangle sits above the wall at 86 % of the wall colour so it reads as a
  // separate face.
  FillPolygon(layer, front, Scale(house.wall, 0.86));
  GableRoof(layer, f, gable, house.roof);
  if (house.chimney) Rect(layer, f.x + f.width - 4, eave - f.depth - 4, f.x + f.width - 2, eave - f.depth - 3,
                          Palette::kRockShade);
  // Shade under the eaves.
  Rect(layer, f.x, eave, f.x + f.width, eave + 1, Palette::kInk, 0.35);
  const int doorX = static_cast<int>(mid) - 1;
  // Door height is capped at wall - 1, keeping at least one wall row between door and eave.
  if (house.doors > 0) Door(layer, doorX, f.base, std::min(5, f.wall - 1));
  // One window goes on the left; a second is added on the right.
  if (house.windows > 0) Window(layer, f.x + 2, eave + 2);
  if (house.windows > 1) Window(layer, f.x + f.width - 4, eave + 2);
}

void DrawStorefront(Canvas& layer, const Storefront& store) {
  const Frame& f = store.frame;
  const int eave = f.base - f.wall;
  // The roof comes first so the false front, which rises facadeRise above the eave, hides its
  // front.
  GableRoof(layer, f, f.width * 0.3, store.roof);
  const int top = eave - store.facadeRise;
  Rect(layer, f.x, top, f.x + f.width, f.base, store.facade);
  CoverWall(layer, Siding::Boards, f.x, top, f.x + f.width, f.base);
  // Cornice and a painted sign board.
  Rect(layer, f.x - 1, top - 1, f.x + f.width + 1, top, Scale(store.facade, 0.7));
  Rect(layer, f.x + 2, top + 1, f.x + f.width - 2, top + 4, Palette::kParchment);
  // Dots on every other pixel stand for lettering on the sign.
  for (int x = f.x + 3; x < f.x + f.width - 3; x += 2) layer.Blend(x, top + 2, Palette::kInk, 0.75);
  if (store.porch) {
    // The porch shade, then a two-row awning whose top row is lit, and two-pixel posts at both
    // ends.
    Rect(layer, f.x, f.base - 5, f.x + f.width, f.base, Palette::kInk, 0.25);  // shade under the awning
    Rect(layer, f.x - 1, f.base - 6, f.x + f.width + 1, f.base - 4, store.roof.shade);
    Rect(layer, f.x - 1, f.base - 6, f.x + f.width + 1, f.base - 5, store.roof.lit);
    layer.Set(f.x, f.base - 2, Palette::kWood);
    layer.Set(f.x, f.base - 3, Palette::kWood);
    layer.Set(f.x + f.width - 1, f.base - 2, Palette::kWood);
    layer.Set(f.x + f.width - 1, f.base - 3, Palette::kWood);
  }
  const int mid = f.x + f.width / 2;
  Door(layer, mid - 1, f.base, 4);
  Window(layer, f.x + 2, f.base - 3);
  Window(layer, f.x + f.width - 4, f.base - 3);
}

void DrawChurch(Canvas& layer, int x, int base) {
  // The nave sits two pixels above base so the tower, standing on base, reads as nearer; it has no
  // door because the tower carries it.
  const Gabled nave{.frame = {.x = x, .base = base - 2, .width = 13, .wall = 6, .depth = 14},
                    .siding = Siding::Boards,
                    .wall = Hex(0xeee6d2),
                    .roof = {Hex(0x9a9088), Hex(0x5e5a58)},
                    .doors = 0,
                    .windows = 2};
  DrawGabled(layer, nave);
  // The steeple stands before the nave: a white tower, a belfry, a spire.
  const int tx = x + 4, tw = 5, towerTop = base - 14;
  Rect(layer, tx, towerTop, tx + tw, base, Hex(0xf4eee0));
  CoverWall(layer, Siding::Boards, tx, towerTop, tx + tw, base);
  Rect(layer, tx + 1, towerTop + 2, tx + tw - 1, towerTop + 4, kGlass);
  Door(layer, tx + 1, base, 3);
  const double mid = tx + tw / 2.0;
  // The spire rises 9 pixels above the tower top, split at mid into a lit west face and a shaded
  // east face, each 0.6 pixels wider than the tower.
  const std::vector<Point> west{{tx - 0.6, static_cast<double>(towerTop)}, {mid, towerTop - 9.0},
                                {mid, static_cast<double>(towerTop)}};
  const std::vector<Point> east{{mid, static_cast<double>(towerTop)}, {mid, towerTop - 9.0},
                                {tx + tw + 0.6, static_cast<double>(towerTop)}};
  FillPolygon(layer, west, Hex(0xa8a098));
  FillPolygon(layer, east, Hex(0x5e5a58));
  // A gold cross: a 3.5-pixel upright above the spire tip and a crossbar 2.3 pixels up it.
  StrokeLine(layer, {mid, towerTop - 9.0}, {mid, towerTop - 12.5}, 0.9, Palette::kGold);
  StrokeLine(layer, {mid - 1.3, towerTop - 11.3}, {mid + 1.3, towerTop - 11.3}, 0.9, Palette::kGold);
}

void DrawWaterTower(Canvas& layer, int x, int base) {
  const Colour leg = Palette::kWoodDark;
  // Two splayed outer legs, a thinner middle leg and a cross brace under the tank.
  StrokeLine(layer, {x + 1.0, base - 0.5}, {x + 2.0, base - 9.0}, 1.0, leg);
  StrokeLine(layer, {x + 9.0, base - 0.5}, {x + 8.0, base - 9.0}, 1.0, leg);
  StrokeLine(layer, {x + 4.0, base - 1.5}, {x + 4.5, base - 9.0}, 0.8, leg);
  StrokeLine(layer, {x + 1.5, base - 2.0}, {x + 8.5, base - 7.0}, 0.6, Palette::kWood);
  StrokeLine(layer, {x + 8.5, base - 2.0}, {x + 1.5, base - 7.0}, 0.6, Palette::kWood);
  const int top = base - 18, bottom = base - 9;
  for (int y = top; y < bottom; ++y) {
    for (int px = x; px < x + 10; ++px) {
      // Across runs from 0.05 to 0.95 over the 10 columns, so the Lit amount falls from about 0.45
      // on the left to about -0.55 on the right.
      const double across = (px - x + 0.5) / 10.0;
      Colour c = Lit(Hex(0x9a6a38), 0.5 - 1.1 * across);
      if ((px - x) % 2 == 1) c = Scale(c, 0.9);
      // Alternate columns are staves, and rows top + 2 and bottom - 2 are the hoops.
      if (y == top + 2 || y == bottom - 2) c = Palette::kRockShade;
      layer.Set(px, y, c);
    }
  }
  const std::vector<Point> cone{{x - 1.0, static_cast<double>(top + 1)}, {x + 5.0, top - 4.0},
                                {x + 11.0, static_cast<double>(top + 1)}};
  // The conical roof is split at x + 5 into a lighter west face and a darker east face.
  FillPolygon(layer, cone, [&](double px, double) { return px < x + 5.0 ? Hex(0x8a8478) : Hex(0x5e5a58); });
}

void DrawWell(Canvas& layer, int x, int base) {
  // Stone rim first, then the water inside it, two posts and a two-slope roof.
  FillEllipse(layer, x, base - 1.5, 3.5, 2.2, Palette::kRock);
  FillEllipse(layer, x, base - 2.0, 2.2, 1.2, Hex(0x2c3a4a));
  StrokeLine(layer, {x - 3.0, base - 1.5}, {x - 3.0, base - 7.0}, 0.9, Palette::kWood);
  StrokeLine(layer, {x + 3.0, base - 1.5}, {x + 3.0, base - 7.0}, 0.9, Palette::kWood);
  const std::vector<Point> roofWest{{x - 4.5, base - 6.0}, {x + 0.0, base - 9.5}, {x + 0.0, base - 7.5},
                                    {x - 4.5, base - 4.5}};
  const std::vector<Point> roofEast{{x + 0.0, base - 9.5}, {x + 4.5, base - 6.0}, {x + 4.5, base - 4.5},
                                    {x + 0.0, base - 7.5}};
  FillPolygon(layer, roofWest, Hex(0xb07a40));
  FillPolygon(layer, roofEast, Hex(0x6b4220));
}

void DrawWagon(Canvas& layer, int x, int base) {
  Rect(layer, x, base - 4, x + 11, base - 1, Palette::kLeather);
  Rect(layer, x, base - 4, x + 11, base - 3, Lit(Palette::kLeather, 0.3));
  FillEllipse(layer, x + 5.5, base - 5.0, 5.5, 4.0, [&](double px, double py) {
    // Light falls from the upper left: brightest at the canopy's top-left, darkest at its
    // bottom-right.
    const double light = -0.5 * (px - x - 5.5) / 5.5 - 0.5 * (py - base + 5.0) / 4.0;
    return Lit(Palette::kParchment, light * 0.6);
  });
  // The bed's top rail is painted again over the canopy so the canopy sits behind it.
  Rect(layer, x, base - 4, x + 11, base - 3, Palette::kLeather);
  // Hoop marks at x + 2, x + 5 and x + 8.
  for (int hoop = 2; hoop < 11; hoop += 3) layer.Blend(x + hoop, base - 7, Palette::kParchmentDark, 0.8);
  FillEllipse(layer, x + 2.0, base - 1.0, 1.6, 1.6, Palette::kWoodDark);
  FillEllipse(layer, x + 9.0, base - 1.0, 1.6, 1.6, Palette::kWoodDark);
}

void DrawHaystack(Canvas& layer, int x, int base) {
  FillEllipse(layer, x, base - 3.0, 4.0, 3.5, [&](double px, double py) {
    // Same upper-left light as the wagon canopy, on a gold base.
    const double light = -0.55 * (px - x) / 4.0 - 0.45 * (py - base + 3.0) / 3.5;
    return Lit(Palette::kGold, light * 0.7);
  });
}

void DrawBarrels(Canvas& layer, int x, int base) {
  for (int i = 0; i < 2; ++i) {
    const double bx = x + i * 3.4 + 1.5;
    // Two barrels 3.4 pixels apart; each side face lightens towards its left edge, then gets a
    // hoop line and a lit lid on top.
    FillPolygon(layer, std::vector<Point>{{bx - 1.5, base - 3.5}, {bx + 1.5, base - 3.5}, {bx + 1.5, base - 0.2},
                                          {bx - 1.5, base - 0.2}},
                [&](double px, double) { return Lit(Palette::kLeather, 0.4 - 0.6 * (px - bx + 1.5) / 3.0); });
    StrokeLine(layer, {bx - 1.5, base - 1.5}, {bx + 1.5, base - 1.5}, 0.6, Palette::kRockShade, 0.8);
    FillEllipse(layer, bx, base - 3.6, 1.5, 0.7, Lit(Palette::kLeather, 0.55));
  }
}

void DrawFlag(Canvas& layer, int x, int base) {
  StrokeLine(layer, {x + 0.5, static_cast<double>(base)}, {x + 0.5, base - 15.0}, 1.0, Palette::kRockShade);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 7; ++col) {
      const int ripple = col >= 4 ? 1 : 0;  // the fly end hangs in the breeze
      // Five rows of alternating stripes, 7 pixels long, with a 3x3 block of a third colour in the
      // top-left corner.
      Colour c = row % 2 == 0 ? Palette::kBrick : Palette::kParchment;
      if (row < 3 && col < 3) c = Hex(0x3a5a8c);
      layer.Set(x + 1 + col, base - 15 + row + ripple, c);
    }
  }
  // A gold knob caps the pole one row above its top.
  layer.Set(x, base - 16, Palette::kGold);
}

void DrawRoundTree(Canvas& layer, double x, double base, double radius) {
  StrokeLine(layer, {x, base}, {x, base - 3.0}, 1.4, Palette::kWoodDark);
  // The crown's bottom sits about 2.5 pixels above base, overlapping the 3-pixel trunk.
  const double cy = base - 2.5 - radius;
  FillEllipse(layer, x, cy, radius, radius * 0.95, [&](double px, double py) {
    const double u = (px - x) / radius, v = (py - cy) / radius;
    // Light combines an upper-left direction with a dome term that brightens the centre; the hash
    // adds per-pixel dapple.
    const double light = -0.55 * u - 0.55 * v + 0.3 * std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    const double dapple = 0.12 * HashSigned(static_cast<int>(px), static_cast<int>(py), 0x7EE);
    const double t = std::clamp(0.45 + light * 0.6 + dapple, 0.0, 1.0);
    // t runs through three colour stops: t = 0.45 gives 90 % of the way from the darkest to the
    // middle one.
    return t < 0.5 ? Mix(Hex(0x34501c), Hex(0x5f8232), t * 2.0) : Mix(Hex(0x5f8232), Hex(0xa6bf5a), (t - 0.5) * 2.0);
  });
}

void DrawFence(Canvas& ground, const std::vector<Point>& corners) {
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const Point a = corners[i], b = corners[i + 1];
    // Each segment gets a faint shadow offset one pixel down and right, an upper and a lower rail
    // 1.5 pixels apart, then posts.
    StrokeLine(ground, {a.x + 1, a.y + 1}, {b.x + 1, b.y + 1}, 1.0, Palette::kShadow, 0.25);
    StrokeLine(ground, {a.x, a.y - 1.5}, {b.x, b.y - 1.5}, 0.8, Hex(0xb08a5a));
    StrokeLine(ground, {a.x, a.y}, {b.x, b.y}, 0.8, Hex(0x8a6a40));
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // About one post per 4 pixels, ends included: a 10-pixel segment gets posts = 2, so three
    // posts at t = 0, 0.5 and 1; shared corners get a post from both segments. Fewer than two
    // corners draw nothing.
    const int posts = std::max(1, static_cast<int>(length / 4.0));
    for (int p = 0; p <= posts; ++p) {
      const double t = static_cast<double>(p) / posts;
      const double px = a.x + (b.x - a.x) * t, py = a.y + (b.y - a.y) * t;
      StrokeLine(ground, {px, py + 0.6}, {px, py - 2.6}, 0.9, Palette::kWoodDark);
    }
  }
}

void DrawCrops(Canvas& ground, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Every third row is a furrow of hashed soil; the rest is a checkerboard of two plant
      // colours.
      const bool furrow = (y - y0) % 3 == 2;
      const Colour soil = Mix(Hex(0x8a6a40), Hex(0x7a5a34), Hash01(x, y, 0xC0) * 0.6);
      const Colour plant = (x + y) % 2 == 0 ? Hex(0x8aa84a) : Hex(0x6f8e3a);
      ground.Set(x, y, furrow ? soil : plant);
    }
  }
}

void PlaceSprite(Canvas& ground, const Canvas& layer) {
  // The shadow goes down first so the outlined sprite covers it; both are placed at 0, 0, so layer
  // shares ground's coordinates.
  ground.Draw(ShadowOf(layer, 3, 2, Palette::kShadow, 0.38), 0, 0);
  ground.Draw(Outlined(layer, Palette::kInk), 0, 0);
}

}  // namespace GameData::Terrain
