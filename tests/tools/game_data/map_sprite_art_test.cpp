// The map sprites as the map view draws them: every token, wagon pose and
// path mark shows something, tokens and arrows sit in the middle of their
// tile, arrows and wagon rows follow the game's heading order, the wagon
// animates, the digits differ, and drawing twice gives the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/game_data/picture_measures.h"

namespace GameData {
namespace {

using namespace Measure;

constexpr int kTile = 32;
constexpr int kFrames = 4;
constexpr int kArrows = 8;
// A mark is visible when it covers at least this share of its cell.
constexpr double kVisibleShare = 0.04;
// How far a centred sprite's box may sit from the tile's middle, in pixels.
constexpr double kCentreTolerance = 4.0;
// Pixels at least this opaque count as the sprite's body (soft shadows and
// glows below it do not move its box).
constexpr int kBodyAlpha = 128;

// The game's heading order for wagon rows and arrow cells, in degrees
// counter-clockwise from east: west, north, east, south, south-west,
// south-east, north-east, north-west.
constexpr std::array<double, kArrows> kHeadings{180, 90, 0, 270, 225, 315, 45, 135};

class MapSpriteArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sArt = MakeMapSpriteArt({.assets = OXTREKKA_ASSETS_DIR}); }

  // The cells of a catalog picture, after checking its size.
  static std::vector<Picture> Cells(const std::string& id) {
    const ImageEntry& entry = EntryOf(id);
    const Picture& strip = Find(sArt, id);
    std::vector<Picture> cells;
    if (strip.width != entry.width() || strip.height != entry.height()) {
      ADD_FAILURE() << id << " is " << strip.width << " x " << strip.height;
      return cells;
    }
    for (int i = 0; i < entry.cols * entry.rows; ++i) cells.push_back(CellOf(strip, entry, i));
    return cells;
  }

  inline static ArtOutput sArt;
};

long DifferingPixels(const Picture& a, const Picture& b) {
  long count = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
  return count;
}

TEST_F(MapSpriteArt, EveryCellShowsItsMark) {
  for (const char* id : {"IDB_WAGON", "IDB_MYSTERY", "IDB_POINTERS", "IDB_POINTERSB", "IDB_NUMBERS"}) {
    const std::vector<Picture> cells = Cells(id);
    ASSERT_FALSE(cells.empty()) << id;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const ContentBox body = VisibleContent(cells[i], kBodyAlpha);
      EXPECT_GE(body.pixels, kVisibleShare * cells[i].width * cells[i].height) << id << " cell " << i;
    }
  }
}

TEST_F(MapSpriteArt, TokensAndArrowsSitInTheMiddleOfTheirTile) {
  struct Centred {
    const char* id;
    int cells;
  };
  for (const Centred& set : {Centred{"IDB_MYSTERY", 12}, {"IDB_POINTERS", kArrows}, {"IDB_POINTERSB", kArrows}}) {
    const std::vector<Picture> cells = Cells(set.id);
    ASSERT_GE(static_cast<int>(cells.size()), set.cells) << set.id;
    for (int i = 0; i < set.cells; ++i) {
      const ContentBox body = VisibleContent(cells[static_cast<std::size_t>(i)], kBodyAlpha);
      ASSERT_FALSE(body.Empty()) << set.id << " cell " << i;
      EXPECT_NEAR(body.CentreX(), kTile / 2.0, kCentreTolerance) << set.id << " cell " << i;
      EXPECT_NEAR(body.CentreY(), kTile / 2.0, kCentreTolerance) << set.id << " cell " << i;
    }
  }
}

// The direction (degrees counter-clockwise from east, modulo 180) in which
// the sprite's body is longest, from its second moments: an arrow or a team
// with its wagon lies along its heading.
double BodyAxis(const Picture& cell) {
  double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      if (PixelAt(cell, x, y).a < kBodyAlpha) continue;
      const double px = x, py = -y;  // screen y grows downward
      n += 1;
      sx += px;
      sy += py;
      sxx += px * px;
      syy += py * py;
      sxy += px * py;
    }
  }
  if (n == 0) return std::nan("");
  const double vx = sxx / n - (sx / n) * (sx / n), vy = syy / n - (sy / n) * (sy / n);
  const double cov = sxy / n - (sx / n) * (sy / n);
  return 0.5 * std::atan2(2.0 * cov, vx - vy) * 180.0 / std::numbers::pi;
}

// Difference of two axes (modulo 180 degrees), 0..90.
double AxisDifference(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 180.0);
  return d > 90.0 ? 180.0 - d : d;
}

// Nearer to its own heading's axis than to a neighbouring heading's.
constexpr double kAxisTolerance = 22.5;

TEST_F(MapSpriteArt, ArrowsLieAlongTheGamesHeadings) {
  for (const char* id : {"IDB_POINTERS", "IDB_POINTERSB"}) {
    const std::vector<Picture> cells = Cells(id);
    ASSERT_GE(cells.size(), static_cast<std::size_t>(kArrows)) << id;
    for (std::size_t i = 0; i < kArrows; ++i) {
      const double axis = BodyAxis(cells[i]);
      EXPECT_LT(AxisDifference(axis, kHeadings[i]), kAxisTolerance) << id << " arrow " << i << " lies at " << axis;
    }
  }
}

// Rows of IDB_WAGON are headings, columns walking frames.
TEST_F(MapSpriteArt, WagonRowsAreDistinctHeadingsThatAnimate) {
  const std::vector<Picture> cells = Cells("IDB_WAGON");
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kArrows * kFrames));
  const auto cell = [&](int heading, int frame) -> const Picture& {
    return cells[static_cast<std::size_t>(heading * kFrames + frame)];
  };
  const long tileArea = kTile * kTile;
  for (int a = 0; a < kArrows; ++a) {
    for (int b = a + 1; b < kArrows; ++b) {
      EXPECT_GT(DifferingPixels(cell(a, 0), cell(b, 0)), tileArea / 10) << "headings " << a << " and " << b;
    }
    long moving = 0;
    for (int frame = 1; frame < kFrames; ++frame) moving += DifferingPixels(cell(a, 0), cell(a, frame));
    EXPECT_GT(moving, tileArea / 50) << "heading " << a << " stands (nearly) still";
  }
  // Seen from above, the team and its wagon are long along their heading.
  for (int heading = 0; heading < kArrows; ++heading) {
    const double axis = BodyAxis(cell(heading, 0));
    EXPECT_LT(AxisDifference(axis, kHeadings[static_cast<std::size_t>(heading)]), kAxisTolerance)
        << "heading " << heading << " lies at " << axis;
  }
}

// Heading north or south the team is seen end on; its wheels standing out
// beyond the canvas and its oxen walking apart keep it as wide as a wagon,
// where a single narrow upright shape reads as a standing figure.
TEST_F(MapSpriteArt, TheTeamHeadingNorthOrSouthIsAsWideAsAWagon) {
  const std::vector<Picture> cells = Cells("IDB_WAGON");
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kArrows * kFrames));
  constexpr int kNorth = 1, kSouth = 3;
  constexpr int kLeastWidth = 14;           // pixels of the 32-pixel tile
  constexpr double kLeastWidthShare = 0.5;  // of the team's height
  for (const int heading : {kNorth, kSouth}) {
    for (int frame = 0; frame < kFrames; ++frame) {
      const ContentBox body = VisibleContent(cells[static_cast<std::size_t>(heading * kFrames + frame)], kBodyAlpha);
      const int width = body.right - body.left + 1, height = body.bottom - body.top + 1;
      EXPECT_GE(width, kLeastWidth) << "heading " << heading << " frame " << frame;
      EXPECT_GE(width, kLeastWidthShare * height) << "heading " << heading << " frame " << frame;
    }
  }
}

TEST_F(MapSpriteArt, DigitsAreTenDifferentCells) {
  const std::vector<Picture> digits = Cells("IDB_NUMBERS");
  ASSERT_EQ(digits.size(), 10u);
  const long cellArea = static_cast<long>(digits[0].width) * digits[0].height;
  for (std::size_t a = 0; a < digits.size(); ++a) {
    for (std::size_t b = a + 1; b < digits.size(); ++b) {
      EXPECT_GT(DifferingPixels(digits[a], digits[b]), cellArea / 10)
          << "digits " << a << " and " << b << " look alike";
    }
  }
}

TEST_F(MapSpriteArt, DrawingAgainGivesTheSamePixels) {
  const ArtOutput again = MakeMapSpriteArt({.assets = OXTREKKA_ASSETS_DIR});
  ASSERT_EQ(again.size(), sArt.size());
  for (const auto& [id, picture] : sArt) {
    const Picture& other = Find(again, id);
    EXPECT_EQ(other.width, picture.width) << id;
    EXPECT_EQ(other.height, picture.height) << id;
    EXPECT_TRUE(other.pixels == picture.pixels) << id << " differs between two runs";
  }
}

}  // namespace
}  // namespace GameData
