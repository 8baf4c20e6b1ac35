// The great river: deep, dark water flowing north to south between muddy
// banks, one to three tiles wide, plus the mist overlays where it leaves the
// northern mountains and enters the southern ones.
#include <array>
#include <cmath>
#include <optional>

#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_patch.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x7137;

// Where the water begins and ends across a river tile; no value means the
// water runs on into the next river tile.
struct Banks {
  std::optional<double> west, east;
};

// Cells 0..7: one tile; two tiles (west, east); three tiles (west, middle,
// east) and two more middles.
constexpr std::array<Banks, 8> kBanks = {{
    {5.0, 27.0},
    {8.0, std::nullopt},
    {std::nullopt, 24.0},
    {9.0, std::nullopt},
    {},
    {std::nullopt, 23.0},
    {},
    {},
}};

double WestBankAt(double base, double y) { return base + 3.2 * LineFbm(y, kTile, SubSeed(kSeed, 1), 16, 3); }
double EastBankAt(double base, double y) { return base + 3.2 * LineFbm(y, kTile, SubSeed(kSeed, 2), 16, 3); }

// Distance into the water from the nearer bank (negative on land) and which
// bank that is.
struct BankDistance {
  double depth;
  bool westBank;
};

// The bank's soft outer edge begins this far inside the water's distance
// field, and never closer than kBankClear to the plains beyond it.
constexpr double kBankWidth = 4.2;
constexpr double kBankClear = kBankWidth + 1.5;

BankDistance DistanceToBank(const Banks& banks, double x, double y) {
  BankDistance out{100.0, false};
  if (banks.west) out = {std::min(x - WestBankAt(*banks.west, y), x - kBankClear), true};
  if (banks.east) {
    const double d = std::min(EastBankAt(*banks.east, y) - x, kTile - x - kBankClear);
    if (d < out.depth) out = {d, false};
  }
  return out;
}

// Vertical flow streaks on a pattern that repeats every tile both ways.
double StreakAt(int x, int y) {
  double streak = 0.0;
  for (int k = 0; k < 2; ++k) {
    const std::uint32_t h = Hash(x, k, SubSeed(kSeed, 3));
    if (h % 3 != 0) continue;
    const int start = static_cast<int>(h >> 8 & 31), length = 5 + static_cast<int>(h >> 13 & 7);
    const int along = Wrap(y - start, kTile);
    if (along >= length) continue;
    const double t = (along + 0.5) / length;
    streak += (h >> 16 & 1 ? 1.0 : -0.8) * std::sin(t * 3.14159);
  }
  return streak;
}

Colour WaterAt(int x, int y, const BankDistance& bank) {
  const double swell = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kSeed, 4), 16, 2);
  Colour c = Mix(Palette::kWater, Palette::kRiverMid, SmoothStep(0.0, 3.0, bank.depth));
  c = Mix(c, Palette::kRiverDeep, SmoothStep(3.0, 7.0, bank.depth));
  c = Lit(c, 0.08 * swell);
  const double streak = StreakAt(x, y);
  if (streak > 0.0) c = Mix(c, Hex(0x6f9fc0), 0.45 * streak);
  if (streak < 0.0) c = Mix(c, Hex(0x1f4260), -0.4 * streak);
  // The west bank shades the water just east of it.
  if (bank.westBank) c = Lit(c, -0.5 * (1.0 - SmoothStep(0.0, 2.2, bank.depth)));
  return c;
}

Colour BankAt(int x, int y, const BankDistance& bank) {
  const double speck = HashSigned(x, y, SubSeed(kSeed, 5));
  Colour c = Mix(Hex(0xb59a68), Hex(0x9a7e50), 0.5 + 0.4 * speck);
  c = Mix(c, Palette::kMud, SmoothStep(-1.6, 0.0, bank.depth) * 0.8);  // wet near the water
  if (!bank.westBank) c = Lit(c, 0.25);  // the east bank faces the light
  return c;
}

void DrawBankGrass(Canvas& canvas, const Banks& banks) {
  // Tufts and reeds along the banks at places that repeat down the river.
  for (int k = 0; k < 3; ++k) {
    const double y = 4.0 + k * 11.0 + 2.0 * HashSigned(k, 0, kSeed);
    if (banks.west) DrawTuft(canvas, std::max(WestBankAt(*banks.west, y) - 2.2, 4.0), y, 0.7);
    if (banks.east) DrawTuft(canvas, std::min(EastBankAt(*banks.east, y + 5.0) + 2.2, kTile - 4.0), y + 5.0, 0.7);
  }
}

void DrawSandbar(Canvas& canvas, double x, double y) {
  FillEllipse(canvas, x, y, 3.8, 8.0, Palette::kWater, 0.9);
  FillEllipse(canvas, x + 0.4, y + 0.5, 2.6, 6.6, Palette::kWetSand);
  FillEllipse(canvas, x, y, 2.3, 6.2, [&](double px, double py) {
    return Lit(Palette::kSand, -0.3 * ((px - x) / 2.3 + (py - y) / 6.2));
  });
  DrawTuft(canvas, x - 0.5, y - 1.0, 0.6);
  DrawTuft(canvas, x + 0.5, y + 3.0, 0.5);
}

void DrawRockWake(Canvas& canvas, double x, double y) {
  // Water parts around a rock and closes again downstream.
  StrokeLine(canvas, {x - 1.5, y + 1.0}, {x - 3.5, y + 7.0}, 0.8, Hex(0x9cc4dc), 0.7);
  StrokeLine(canvas, {x + 1.5, y + 1.0}, {x + 3.5, y + 7.0}, 0.8, Hex(0x9cc4dc), 0.7);
  FillEllipse(canvas, x, y - 1.0, 2.6, 1.0, Hex(0xd8ecf4), 0.6);
  FillEllipse(canvas, x + 0.5, y + 0.5, 1.8, 1.2, Palette::kShadow, 0.4);
  FillEllipse(canvas, x, y, 1.8, 1.3, [&](double px, double py) {
    return Lit(Palette::kRock, -0.5 * ((px - x) + (py - y)) / 1.8);
  });
}

Canvas RiverCell(int cell) {
  const Banks& banks = kBanks[static_cast<std::size_t>(cell)];
  Canvas canvas = PlainsCell(0);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const BankDistance bank = DistanceToBank(banks, x + 0.5, y + 0.5);
      canvas.Blend(x, y, BankAt(x, y, bank), SmoothStep(-kBankWidth, -kBankWidth + 1.4, bank.depth));
      const double water = SmoothStep(-0.6, 0.6, bank.depth);
      if (water > 0.0) canvas.Blend(x, y, WaterAt(x, y, bank), water);
    }
  }
  DrawBankGrass(canvas, banks);
  if (cell == 6) DrawRockWake(canvas, 15.0, 11.0);
  if (cell == 7) DrawSandbar(canvas, 17.0, 16.0);
  return canvas;
}

// Shadow and drifting mist along one edge, with flecks of foam where the
// water tumbles out of (or into) the mountains; gone by the middle.
Canvas MistCell(bool top) {
  Canvas canvas(kTile, kTile);
  const std::uint32_t seed = SubSeed(kSeed, top ? 6 : 7);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double fromEdge = top ? y + 0.5 : kTile - y - 0.5;
      const double wisp = TileFbm(x + 0.5, fromEdge * 2.0, kTile, seed, 8, 3);
      const double reach = 11.0 + 5.0 * wisp;  // ragged lower edge of the mist
      const double shade = 0.7 * std::pow(1.0 - SmoothStep(0.0, 8.0, fromEdge), 1.5);
      const double mist = 0.8 * SmoothStep(-0.5, 0.4, wisp) * (1.0 - SmoothStep(3.0, reach, fromEdge));
      double alpha = shade + mist * (1.0 - shade);
      Colour c = Mix(Hex(0xe8eff2), Hex(0x262a36), alpha > 0.0 ? shade / alpha : 0.0);
      if (fromEdge < 7.0 && Hash01(x, y, seed) > 0.86) {  // foam flecks
        c = Hex(0xf6fbfc);
        alpha = std::max(alpha, 0.8 - fromEdge * 0.08);
      }
      if (alpha > 0.003) canvas.Set(x, y, c, alpha);
    }
  }
  return canvas;
}

}  // namespace

Picture MakeRiver() {
  return TileStrip(10, [](int cell) { return cell < 8 ? RiverCell(cell) : MistCell(cell == 8); });
}

}  // namespace GameData::Terrain
