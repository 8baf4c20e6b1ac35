/*
 * Builds preview contact sheets from the written data folder. Every catalog picture is loaded and
 * placed on its family's sheet, one PNG per family. Then come sample journey maps, the quiz sheets
 * and screen mocks. AddEntry chooses the layout from the entry's cell count and width. The
 * std::map keeps the sheets in family order and creates each builder on first use.
 */
#include "tools/game_data/contact_sheets.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "framework/graphics/image_loader.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/quiz_sheets.h"
#include "tools/game_data/screen_mocks.h"
#include "tools/game_data/sheet_builder.h"
#include "tools/game_data/terrain_sheet.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

// Small strips show every cell enlarged under its index; big pictures are
// shrunk to fit a column of the sheet.
void AddEntry(SheetBuilder& sheet, const Picture& picture, const ImageEntry& entry) {
  // Three layouts: small multi-cell strips enlarged cell by cell, large multi-cell pictures split
  // and shrunk, single pictures scaled whole.
  const int cells = entry.cols * entry.rows;
  if (cells > 1 && entry.cellWidth <= 100) {
    // For example, 16-px cells are drawn at 64 px, 48-px cells at 96 px, and cells up to 100 px at
    // their own size.
    const double zoom = entry.cellWidth <= 16 ? 4.0 : entry.cellWidth <= 48 ? 2.0 : 1.0;
    // A row break before and after keeps each strip on rows of its own.
    sheet.NewRow();
    for (int cell = 0; cell < cells; ++cell) {
      sheet.Add(Scale(CatalogCell(picture, entry, cell), zoom),
                cell == 0 ? std::string(entry.id) + " 0" : std::to_string(cell));
    }
    sheet.NewRow();
    return;
  }
  if (cells > 1) {
    for (int cell = 0; cell < cells; ++cell) {
      const Picture one = CatalogCell(picture, entry, cell);
      // Shrinks only: a 792-px cell gets 0.5 to fit the 396-px column, and narrower cells stay as
      // drawn.
      const double fit = std::min(1.0, 396.0 / one.width);
      sheet.Add(fit < 1.0 ? Scale(one, fit) : one, std::string(entry.id) + " " + std::to_string(cell));
    }
    return;
  }
  // For example, a 32-px picture doubles to 64, while an 800-px picture scales by 0.495 to 396.
  const double zoom = picture.width <= 32 ? 2.0 : std::min(1.0, 396.0 / picture.width);
  sheet.Add(Scale(picture, zoom), entry.id);
}

// Whole journey maps show every kind of join the map generator makes.
void WriteMapSamples(const fs::path& dataFolder, const fs::path& outFolder) {
  ArtOutput terrain;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family == ArtFamily::Terrain) terrain[std::string(entry.id)] = LoadCatalogPicture(dataFolder, entry);
  }
  const char* const levels[] = {"easy", "medium", "hard"};
  for (int level = 0; level < 3; ++level) {
    // A fixed seed per level gives the same samples from the same data; the level index also picks
    // the file name below.
    const Picture map = RenderMapSample(terrain, 1765000000 + level, level);
    const fs::path file = outFolder / ("terrain_map_" + std::string(levels[level]) + ".png");
    if (!Kit::WritePng(file.string(), map)) throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void WriteContactSheets(const fs::path& dataFolder, const fs::path& outFolder) {
  fs::create_directories(outFolder);
  std::map<ArtFamily, SheetBuilder> sheets;
  for (const ImageEntry& entry : ImageCatalog()) {
    // Every catalog entry is loaded, so the data folder must already hold all of them.
    AddEntry(sheets[entry.family], LoadCatalogPicture(dataFolder, entry), entry);
  }
  for (const auto& [family, sheet] : sheets) {
    sheet.Write(outFolder / (std::string(FamilyName(family)) + ".png"));
  }
  // Map samples need only the terrain pictures, loaded again from the data folder.
  WriteMapSamples(dataFolder, outFolder);
  WriteQuizSheets(dataFolder, outFolder / "quiz");
  WriteScreenMocks(dataFolder, outFolder / "screens");
}

}  // namespace GameData
