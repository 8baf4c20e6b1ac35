// How the terrain tiles meet on the map: plains tile with themselves, every
// piece's side toward plains continues the plains texture, pieces that the
// map puts side by side continue each other, and the great river flows on
// from tile to tile between its banks.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/model/terrain_templates.h"
#include "tools/game_data/picture_measures.h"
#include "tools/game_data/terrain_plains.h"

namespace GameData {
namespace {

using namespace Measure;

constexpr int kTile = 32;
constexpr int kShapes = 18;
constexpr int kCentre = 5;
constexpr std::array<int, 2> kCentreVariants{16, 17};

// A seam is invisible when the step across it is no larger than the steps
// between neighbouring lines of the texture it continues. That texture is
// read in a band of a quarter tile beside the seam, wide enough to hold a
// whole repeat of the finer patterns (grass, reeds, rows of trees); the
// allowance covers 8-bit rounding on flat areas such as open water.
constexpr int kBand = kTile / 4;
constexpr double kSeamRatio = 1.5;
constexpr double kRoundingAllowance = 1.0;

// Which sides of each piece face plains (true) rather than join more of the
// same terrain, following how the game's block templates place them: 0 a
// lone tile, 1..9 a 3 x 3 patch row by row, 10..12 a west-east run, 13..15
// a north-south run, 16 and 17 the patch centre's variants.
struct PlainsSides {
  bool north, east, south, west;
};
constexpr std::array<PlainsSides, kShapes> kPlainsSides{{
    {true, true, true, true},
    {true, false, false, true},
    {true, false, false, false},
    {true, true, false, false},
    {false, false, false, true},
    {false, false, false, false},
    {false, true, false, false},
    {false, false, true, true},
    {false, false, true, false},
    {false, true, true, false},
    {true, false, true, true},
    {true, false, true, false},
    {true, true, true, false},
    {true, true, false, true},
    {false, true, false, true},
    {false, true, true, true},
    {false, false, false, false},
    {false, false, false, false},
}};

// The six patch terrains in the order of the game's terrain types 0..5.
constexpr std::array<const char*, 6> kPatchTerrains{"IDB_MOUNT", "IDB_FOREST1", "IDB_FOREST2",
                                                    "IDB_SWAMP", "IDB_HILLS",   "IDB_LAKES"};

enum class Join { SideBySide, Stacked };  // first west of second, or north of it

struct SeamMeasure {
  double across = 0.0;  // mean colour step from the first tile's last line to the second's first
  double inside = 0.0;  // mean step between neighbouring lines in the bands beside the seam
  bool Holds() const { return across <= kSeamRatio * inside + kRoundingAllowance; }
};

Rgba LinePixel(const Picture& cell, Join join, int line, int along) {
  return join == Join::SideBySide ? PixelAt(cell, line, along) : PixelAt(cell, along, line);
}

double LineStep(const Picture& a, int lineA, const Picture& b, int lineB, Join join) {
  double sum = 0.0;
  for (int i = 0; i < kTile; ++i) sum += ColourDistance(LinePixel(a, join, lineA, i), LinePixel(b, join, lineB, i));
  return sum / kTile;
}

// Which side's texture the seam must continue: both pieces' own, or only
// the plains beside a piece's plains side (the piece's shore or forest edge
// next to that side is no part of the plains texture).
enum class Texture { BothSides, FirstSide, SecondSide };

SeamMeasure MeasureSeam(const Picture& first, const Picture& second, Join join, Texture texture) {
  constexpr int kLast = kTile - 1;
  SeamMeasure seam;
  seam.across = LineStep(first, kLast, second, 0, join);
  int lines = 0;
  for (int k = 0; k < kBand; ++k) {
    if (texture != Texture::SecondSide) {
      seam.inside += LineStep(first, kLast - k - 1, first, kLast - k, join);
      ++lines;
    }
    if (texture != Texture::FirstSide) {
      seam.inside += LineStep(second, k, second, k + 1, join);
      ++lines;
    }
  }
  seam.inside /= lines;
  return seam;
}

std::string Describe(const SeamMeasure& seam) {
  std::ostringstream text;
  text << "step across " << seam.across << " vs " << seam.inside << " beside it (ratio "
       << seam.across / std::max(seam.inside, 1e-9) << ")";
  return text.str();
}

class TerrainSeams : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sArt = MakeTerrainArt({.assets = OXTREKKA_ASSETS_DIR}); }

  static Picture Cell(const std::string& id, int index) {
    const Picture& strip = Find(sArt, id);
    const ImageEntry& entry = EntryOf(id);
    if (strip.width != entry.width() || strip.height != entry.height()) {
      ADD_FAILURE() << id << " is " << strip.width << " x " << strip.height << ", not the catalog's size";
      return MakePicture(kTile, kTile);
    }
    return CellOf(strip, entry, index);
  }

  static void ExpectSeam(const std::string& label, const Picture& first, const Picture& second, Join join,
                         Texture texture = Texture::BothSides) {
    const SeamMeasure seam = MeasureSeam(first, second, join, texture);
    EXPECT_TRUE(seam.Holds()) << label << ": " << Describe(seam);
  }

  inline static ArtOutput sArt;
};

TEST_F(TerrainSeams, PlainsTileWithEachOther) {
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      const Picture first = Cell("IDB_PLAINS", a), second = Cell("IDB_PLAINS", b);
      ExpectSeam("plains " + std::to_string(a) + "|" + std::to_string(b), first, second, Join::SideBySide);
      ExpectSeam("plains " + std::to_string(a) + "/" + std::to_string(b), first, second, Join::Stacked);
    }
  }
}

// The map view lays the plains' corner-blended looks side by side wherever
// their shared corners agree (bits 0 north-west, 1 north-east, 2 south-west,
// 3 south-east); each such pair meets without a seam, and the looks with
// lush corners on a side continue the pieces' plains too.
TEST_F(TerrainSeams, PlainsLooksMeetWhereTheirCornersAgree) {
  using Terrain::kCornerSets, Terrain::kPlainsVariants;
  EXPECT_EQ(EntryOf("IDB_PLAINS").cols, Terrain::kPlainsCells);
  const auto look = [](int variant, int corners) { return Cell("IDB_PLAINS", variant + kPlainsVariants * corners); };
  const auto bit = [](int corners, int n) { return corners >> n & 1; };
  int pairs = 0;
  for (int a = 0; a < kCornerSets; ++a) {
    for (int b = 0; b < kCornerSets; ++b) {
      const int variant = (a + b) % kPlainsVariants;
      const std::string label = "looks " + std::to_string(a) + " and " + std::to_string(b);
      if (bit(a, 1) == bit(b, 0) && bit(a, 3) == bit(b, 2)) {
        ExpectSeam(label + " side by side", look(variant, a), look(0, b), Join::SideBySide);
        ++pairs;
      }
      if (bit(a, 2) == bit(b, 0) && bit(a, 3) == bit(b, 1)) {
        ExpectSeam(label + " stacked", look(variant, a), look(0, b), Join::Stacked);
        ++pairs;
      }
    }
  }
  EXPECT_EQ(pairs, 2 * kCornerSets * kCornerSets / 4);
  // Lush east corners continue into a piece's plains side to the east.
  for (int corners = 0; corners < kCornerSets; ++corners) {
    if (bit(corners, 1) != 0 || bit(corners, 3) != 0) continue;
    ExpectSeam("look " + std::to_string(corners) + " by a lone forest", look(0, corners), Cell("IDB_FOREST1", 0),
               Join::SideBySide, Texture::FirstSide);
  }
}

// Dry grass is a different ground, not the same one again: a look with all
// corners dry differs visibly from the lush picture over half its pixels.
TEST_F(TerrainSeams, DryLooksDifferFromTheLushPicture) {
  const Picture lush = Cell("IDB_PLAINS", 0);
  const Picture dry = Cell("IDB_PLAINS", Terrain::kPlainsVariants * (Terrain::kCornerSets - 1));
  int differing = 0;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) differing += ColourDistance(PixelAt(lush, x, y), PixelAt(dry, x, y)) > 6.0;
  }
  EXPECT_GT(differing, kTile * kTile / 2);
}

// Every side of a piece that faces plains meets each plains picture (the map
// draws any of the three there) without a seam.
TEST_F(TerrainSeams, PlainsSidesContinueThePlains) {
  for (int variant = 0; variant < 3; ++variant) {
    const Picture plains = Cell("IDB_PLAINS", variant);
    for (const char* id : kPatchTerrains) {
      for (int shape = 0; shape < kShapes; ++shape) {
        const Picture piece = Cell(id, shape);
        const PlainsSides& sides = kPlainsSides[static_cast<std::size_t>(shape)];
        const std::string label =
            std::string(id) + " piece " + std::to_string(shape) + " by plains " + std::to_string(variant);
        if (sides.north) ExpectSeam(label + " north", plains, piece, Join::Stacked, Texture::FirstSide);
        if (sides.south) ExpectSeam(label + " south", piece, plains, Join::Stacked, Texture::SecondSide);
        if (sides.west) ExpectSeam(label + " west", plains, piece, Join::SideBySide, Texture::FirstSide);
        if (sides.east) ExpectSeam(label + " east", piece, plains, Join::SideBySide, Texture::SecondSide);
      }
    }
  }
}

struct PiecePair {
  int first, second;
  Join join;
};

// The map puts either centre variant in the centre's place, so every pair
// with the centre holds for both variants too.
std::vector<PiecePair> WithCentreVariants(std::vector<PiecePair> pairs) {
  const std::size_t given = pairs.size();
  for (std::size_t i = 0; i < given; ++i) {
    const PiecePair pair = pairs[i];
    if ((pair.first == kCentre) == (pair.second == kCentre)) continue;
    for (const int variant : kCentreVariants) {
      pairs.push_back(
          {pair.first == kCentre ? variant : pair.first, pair.second == kCentre ? variant : pair.second, pair.join});
    }
  }
  return pairs;
}

// Pieces that meet inside a 3 x 3 patch or a run, and the centre beside its
// variants.
std::vector<PiecePair> PatchPairs() {
  std::vector<PiecePair> pairs;
  for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {10, 11}, {11, 11}, {11, 12}}) {
    pairs.push_back({a, b, Join::SideBySide});
  }
  for (const auto& [a, b] : {std::pair{1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}, {13, 14}, {14, 14}, {14, 15}}) {
    pairs.push_back({a, b, Join::Stacked});
  }
  for (const Join join : {Join::SideBySide, Join::Stacked}) {
    for (const auto& [a, b] : {std::pair{5, 16}, {16, 17}, {17, 5}, {16, 5}, {17, 16}, {5, 17}}) {
      pairs.push_back({a, b, join});
    }
  }
  return WithCentreVariants(std::move(pairs));
}

std::string PairLabel(const char* id, const PiecePair& pair) {
  return std::string(id) + " " + std::to_string(pair.first) + (pair.join == Join::SideBySide ? "|" : "/") +
         std::to_string(pair.second);
}

TEST_F(TerrainSeams, PatchAndRunPiecesJoin) {
  for (const char* id : kPatchTerrains) {
    for (const PiecePair& pair : PatchPairs()) {
      ExpectSeam(PairLabel(id, pair), Cell(id, pair.first), Cell(id, pair.second), pair.join);
    }
  }
}

// The game's block templates also put pieces of one terrain side by side
// outside plain patches (a run leading into a patch corner, two top edges in
// a row). Where both touching sides join and the plains sides along the
// seam agree, the picture must continue too.
bool SidesAgree(int a, int b, Join join) {
  const PlainsSides& sa = kPlainsSides[static_cast<std::size_t>(a)];
  const PlainsSides& sb = kPlainsSides[static_cast<std::size_t>(b)];
  if (join == Join::SideBySide) return !sa.east && !sb.west && sa.north == sb.north && sa.south == sb.south;
  return !sa.south && !sb.north && sa.west == sb.west && sa.east == sb.east;
}

struct Placed {
  int group = -1, shape = -1;  // group -1: plains
};

// Template values as the map generator reads them: 1..56 in groups of 19 for
// the block's own terrain and two others, the empty shape meaning plains; the
// mixed band counts from 0 and has no shapes past 15.
Placed TerrainTemplatePiece(int value) {
  if (value < 1 || value > 3 * Kit::kTemplateGroupSize - 1) return {};
  const int group = value / Kit::kTemplateGroupSize, shape = value % Kit::kTemplateGroupSize;
  return shape == Kit::kTemplateEmptyShape || shape >= kShapes ? Placed{} : Placed{group, shape};
}

Placed MixedBandPiece(int value) {
  const int group = value / Kit::kTemplateGroupSize, shape = value % Kit::kTemplateGroupSize;
  return group > 2 || shape > 15 ? Placed{} : Placed{group, shape};
}

std::vector<PiecePair> TemplatePairs() {
  std::set<std::tuple<int, int, Join>> found;
  const auto scan = [&](const Kit::BlockTemplate& grid, Placed (*piece)(int)) {
    const auto at = [&](int x, int y) {
      return piece(grid.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    };
    for (int y = 0; y < Kit::kBlockSize; ++y) {
      for (int x = 0; x < Kit::kBlockSize; ++x) {
        const Placed here = at(x, y);
        if (here.group < 0) continue;
        for (const Join join : {Join::SideBySide, Join::Stacked}) {
          const int nx = x + (join == Join::SideBySide ? 1 : 0), ny = y + (join == Join::Stacked ? 1 : 0);
          if (nx >= Kit::kBlockSize || ny >= Kit::kBlockSize) continue;
          const Placed next = at(nx, ny);
          if (next.group == here.group && SidesAgree(here.shape, next.shape, join)) {
            found.insert({here.shape, next.shape, join});
          }
        }
      }
    }
  };
  for (const Kit::BlockTemplate& grid : Kit::kTerrainTemplates) scan(grid, TerrainTemplatePiece);
  for (const Kit::BlockTemplate& grid : Kit::kMixedBandTemplates) scan(grid, MixedBandPiece);
  std::vector<PiecePair> pairs;
  for (const auto& [a, b, join] : found) pairs.push_back({a, b, join});
  return WithCentreVariants(std::move(pairs));
}

TEST_F(TerrainSeams, PiecesTheTemplatesPutTogetherJoin) {
  const std::vector<PiecePair> pairs = TemplatePairs();
  ASSERT_GE(pairs.size(), 10u) << "the templates place joined pieces";
  for (const char* id : kPatchTerrains) {
    for (const PiecePair& pair : pairs) {
      ExpectSeam(PairLabel(id, pair), Cell(id, pair.first), Cell(id, pair.second), pair.join);
    }
  }
}

// River cells: 0 one tile wide; 1, 2 the west and east of two tiles; 3, 4
// (or 6, 7), 5 the west, middle and east of three. 8 and 9 are the mist
// overlays where the river meets mountains.
TEST_F(TerrainSeams, RiverFlowsBetweenItsBanks) {
  const auto river = [](int index) { return Cell("IDB_RIVER", index); };
  for (int cell = 0; cell < 8; ++cell) {
    ExpectSeam("river " + std::to_string(cell) + " flows on", river(cell), river(cell), Join::Stacked);
  }
  for (const auto& [a, b] : {std::pair{1, 2}, {3, 4}, {4, 5}, {3, 6}, {6, 5}, {3, 7}, {7, 5}}) {
    ExpectSeam("river " + std::to_string(a) + "|" + std::to_string(b), river(a), river(b), Join::SideBySide);
  }
  const Picture plains = Cell("IDB_PLAINS", 0);
  for (const int west : {0, 1, 3}) {
    ExpectSeam("river " + std::to_string(west) + " west bank", plains, river(west), Join::SideBySide,
               Texture::FirstSide);
  }
  for (const int east : {0, 2, 5}) {
    ExpectSeam("river " + std::to_string(east) + " east bank", river(east), plains, Join::SideBySide,
               Texture::SecondSide);
  }
}

}  // namespace
}  // namespace GameData
