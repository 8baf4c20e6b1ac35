// Draws a real journey map with the terrain pictures.
#include "tools/game_data/terrain_sheet.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "game/model/game_model.h"

namespace GameData {

namespace {

// Crop takes cell n at x = n·kTileSide, so each picture holds its cells in one row of tiles of
// this size.
constexpr int kTileSide = 32;

struct TileRef {
  const char* id;
  int cell;
};

// The picture cell for a tile code.
TileRef PictureOf(int code) {
  // Plains variants map in order onto the cells of the plains picture.
  if (code >= Kit::kPlainsVariantFirst && code <= Kit::kPlainsVariantLast) {
    return {"IDB_PLAINS", code - Kit::kPlainsVariantFirst};
  }
  struct Range {
    int first, last;
    const char* id;
  };
  // Ranges are checked in order and the first match wins. The cell is the code's offset from that
  // range's first code.
  constexpr Range kRanges[] = {
      {Kit::kLakesFirst, Kit::kLakesLast, "IDB_LAKES"},
      {Kit::kSwampsFirst, Kit::kSwampsLast, "IDB_SWAMP"},
      {Kit::kForestFirst, Kit::kForestLast, "IDB_FOREST1"},
      {Kit::kForest2First, Kit::kForest2Last, "IDB_FOREST2"},
      {Kit::kMountainsFirst, Kit::kMountainsLast, "IDB_MOUNT"},
      {Kit::kHillsFirst, Kit::kHillsLast, "IDB_HILLS"},
      {Kit::kRiverFirst, Kit::kRiverLast, "IDB_RIVER"},
      {Kit::kSettlementTownFirst, Kit::kMainTownLast, "IDB_SETTLE"},
  };
  for (const Range& range : kRanges) {
    if (code >= range.first && code <= range.last) return {range.id, code - range.first};
  }
  // Any code outside every range draws plains cell 0.
  return {"IDB_PLAINS", 0};  // plains 6 and the river bank 123
}

class MapPainter {
 public:
  // The canvas adds one tile on each side for the border. art_ is kept by reference, so the
  // ArtOutput must outlive the painter.
  explicit MapPainter(const ArtOutput& art)
      : art_(art), canvas_(MakePicture((Kit::kMapWidth + 2) * kTileSide, (Kit::kMapHeight + 2) * kTileSide)) {}

  // Map column and row; -1 and the map size are the border.
  void Put(TileRef ref, int column, int row) {
    // Throws std::runtime_error naming the id when no picture with that id exists.
    const auto found = art_.find(ref.id);
    if (found == art_.end()) throw std::runtime_error(std::string("map sample: no picture ") + ref.id);
    const Picture cell = Crop(found->second, ref.cell * kTileSide, 0, kTileSide, kTileSide);
    // The +1 shifts the border column and row −1 to pixel 0.
    DrawOver(canvas_, cell, (column + 1) * kTileSide, (row + 1) * kTileSide);
  }

  // Moves the canvas out, leaving the painter's canvas moved-from.
  Picture Take() { return std::move(canvas_); }

 private:
  const ArtOutput& art_;
  Picture canvas_;
};

std::unique_ptr<Kit::GameModel> BuildJourney(const Kit::MessageTable& texts, Kit::CuePlayer& cues, int seedSecond,
                                             int level) {
  auto model = std::make_unique<Kit::GameModel>(texts, cues);
  // The clock is fixed before startJourney, so anything it reads from the clock sees seedSecond.
  model->clockSeconds = [seedSecond] { return static_cast<std::int64_t>(seedSecond); };
  model->resetProgress();
  // Cast without a range check; the header gives 0..2.
  model->difficulty = static_cast<Kit::Difficulty>(level);
  model->tutorialOn = false;
  model->startJourney();
  return model;
}

void PaintBorder(MapPainter& painter) {
  // Only the two corner tiles of each border row use these cells, chosen by (column + 1) % 3. The
  // other tiles use cell 8 on top and cell 2 at the bottom.
  constexpr int kCentres[] = {5, 16, 17};
  for (int column = -1; column <= Kit::kMapWidth; ++column) {
    const bool corner = column < 0 || column == Kit::kMapWidth;
    const int centre = kCentres[(column + 1) % 3];
    painter.Put({"IDB_MOUNT", corner ? centre : 8}, column, -1);
    painter.Put({"IDB_MOUNT", corner ? centre : 2}, column, Kit::kMapHeight);
  }
  for (int row = 0; row < Kit::kMapHeight; ++row) {
    // West and east borders repeat lakes cells 6 and 4 down every map row.
    painter.Put({"IDB_LAKES", 6}, -1, row);
    painter.Put({"IDB_LAKES", 4}, Kit::kMapWidth, row);
  }
}

}  // namespace

Picture RenderMapSample(const ArtOutput& art, int seedSecond, int level) {
  Kit::MessageTable texts;
  // Every message gets its default text before the model is built from the table.
  for (std::size_t n = 0; n < Kit::kMessageCount; ++n) {
    texts.set(static_cast<int>(n), std::string(Kit::kDefaultMessages[n]));
  }
  Kit::SilentCues cues;
  const auto model = BuildJourney(texts, cues, seedSecond, level);
  const Kit::TerrainMap& map = model->map;

  MapPainter painter(art);
  PaintBorder(painter);
  for (int row = 0; row < Kit::kMapHeight; ++row) {
    for (int column = 0; column < Kit::kMapWidth; ++column) {
      const int code = map.tileAt(column, row);
      painter.Put(PictureOf(code), column, row);
      // A river tile in the top or bottom map row gets overlay 8 or 9 drawn over the cell just
      // placed.
      if (Kit::isRiverTile(code) && row == 0) painter.Put({"IDB_RIVER", 8}, column, row);
      if (Kit::isRiverTile(code) && row == Kit::kMapHeight - 1) painter.Put({"IDB_RIVER", 9}, column, row);
      // Tile coordinates map to blocks by integer division. The overlay depends only on hostile,
      // so hidden blocks get it too.
      if (map.block(column / Kit::kBlockSize, row / Kit::kBlockSize).hostile != 0) {
        painter.Put({"IDB_HOSTILE", 0}, column, row);
      }
    }
  }
  return painter.Take();
}

}  // namespace GameData
