// The button plates as drawn: opaque nine-slices (so the ground under a
// button never shows through behind its label) with their corners cut, and
// greyed plates that are flat and drained of colour beside the working
// ones: the faded one paler than the pale plate, the dimmed one darker than
// the dark plate. How their labels read on them is measured on the game's
// screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/game_data/art_families.h"
#include "tools/game_data/picture_measures.h"

namespace GameData {
namespace {

using namespace Measure;

constexpr int kSide = 24;
constexpr int kSlice = 8;  // the game tiles 8 x 8 corners, edges and centre
const char* const kPlates[] = {"IDB_BTN_PLATE", "IDB_BTN_PLATE_DARK", "IDB_BTN_PLATE_OFF", "IDB_BTN_PLATE_OFF_DARK"};

using MenuPlates = FamilyArt<MakeMenuArt>;

// The mean colour of a rectangle of the picture.
Rgba MeanOf(const Picture& pic, int x, int y, int width, int height) {
  double r = 0, g = 0, b = 0;
  for (int yy = y; yy < y + height; ++yy)
    for (int xx = x; xx < x + width; ++xx) {
      const Rgba c = PixelAt(pic, xx, yy);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  const double n = static_cast<double>(width) * height;
  return {static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
          static_cast<int>(std::lround(b / n)), 255};
}

// How far a colour is from grey: its widest channel spread.
int Spread(Rgba c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// Light against shade across the rim: the top edge's lit row against the
// bottom edge's shaded row, in the edge slices the game repeats.
double Bevel(const Picture& plate) {
  return std::abs(Luminance(MeanOf(plate, kSlice, 1, kSlice, 1)) - Luminance(MeanOf(plate, kSlice, 22, kSlice, 1)));
}

Rgba Centre(const Picture& plate) { return MeanOf(plate, kSlice, kSlice, kSlice, kSlice); }

TEST_F(MenuPlates, EachPlateIsAnOpaqueNineSliceWithCutCorners) {
  for (const char* id : kPlates) {
    const Picture& plate = Get(id);
    ASSERT_EQ(plate.width, kSide) << id;
    ASSERT_EQ(plate.height, kSide) << id;
    // Opaque everywhere but the three-pixel cuts at the corners.
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const bool cut = std::min(x, kSide - 1 - x) + std::min(y, kSide - 1 - y) < 3;
        if (!cut) {
          EXPECT_EQ(PixelAt(plate, x, y).a, 255) << id << " at " << x << ", " << y;
        }
      }
    for (const int y : {0, kSide - 1})
      for (const int x : {0, kSide - 1}) EXPECT_EQ(PixelAt(plate, x, y).a, 0) << id << " corner " << x << ", " << y;
  }
}

TEST_F(MenuPlates, TheCentreIsPlainSoTilingItShowsNoSeams) {
  for (const char* id : kPlates) {
    const Picture& plate = Get(id);
    const Rgba first = PixelAt(plate, kSlice, kSlice);
    for (int y = kSlice; y < 2 * kSlice; ++y)
      for (int x = kSlice; x < 2 * kSlice; ++x)
        EXPECT_EQ(ColourDistance(PixelAt(plate, x, y), first), 0.0) << id << " at " << x << ", " << y;
  }
}

TEST_F(MenuPlates, AGreyedPlateIsFlatDrainedAndUnlikeEitherWorkingPlate) {
  for (const char* greyedId : {"IDB_BTN_PLATE_OFF", "IDB_BTN_PLATE_OFF_DARK"}) {
    const Picture& greyed = Get(greyedId);
    for (const char* id : {"IDB_BTN_PLATE", "IDB_BTN_PLATE_DARK"}) {
      const Picture& working = Get(id);
      EXPECT_LT(Bevel(greyed), Bevel(working) / 4) << greyedId << " beside " << id;
      EXPECT_LT(Spread(Centre(greyed)), Spread(Centre(working)) / 3) << greyedId << " beside " << id;
      EXPECT_GE(ColourDistance(Centre(greyed), Centre(working)), 24.0) << greyedId << " beside " << id;
    }
  }
}

TEST_F(MenuPlates, TheFadedPlateIsPalerThanThePaleOneAndTheDimmedDarkerThanTheDarkOne) {
  EXPECT_GT(Luminance(Centre(Get("IDB_BTN_PLATE_OFF"))), Luminance(Centre(Get("IDB_BTN_PLATE"))));
  EXPECT_LT(Luminance(Centre(Get("IDB_BTN_PLATE_OFF_DARK"))), Luminance(Centre(Get("IDB_BTN_PLATE_DARK"))));
}

}  // namespace
}  // namespace GameData
