#include "tools/game_data/contact_sheets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/graphics/image_loader.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

constexpr int kSheetWidth = 1640;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr std::uint32_t kBackground = 0xFF6E6A64;

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else out += c;
  }
  return out;
}

Picture Label(std::string_view text, int width) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                          "' height='" + std::to_string(kLabelHeight) + "'><text x='2' y='12' font-family='DejaVu Sans' "
                          "font-size='11' fill='#fff8e0'>" + Escape(text) + "</text></svg>";
  return RenderSvg(svg, width, kLabelHeight, "label");
}

// Nearest-neighbour scaling: keeps pixel art crisp when enlarged.
Picture Scale(const Picture& src, double factor) {
  const int w = std::max(1, static_cast<int>(src.width * factor));
  const int h = std::max(1, static_cast<int>(src.height * factor));
  Picture out = MakePicture(w, h);
  for (int y = 0; y < h; ++y) {
    const int sy = std::min(src.height - 1, static_cast<int>(y / factor));
    for (int x = 0; x < w; ++x) {
      const int sx = std::min(src.width - 1, static_cast<int>(x / factor));
      out.pixels[static_cast<std::size_t>(y) * w + x] = src.pixels[static_cast<std::size_t>(sy) * src.width + sx];
    }
  }
  return out;
}

// Tiles flow left to right in rows, each with its caption beneath.
class SheetBuilder {
 public:
  void Add(const Picture& picture, std::string_view caption) {
    const int width = std::max(picture.width, 60);
    if (x_ + width > kSheetWidth - kGap && x_ > kGap) NewRow();
    items_.push_back({picture, std::string(caption), x_, y_});
    x_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, picture.height + kLabelHeight);
  }
  void NewRow() {
    if (x_ == kGap) return;
    x_ = kGap;
    y_ += rowHeight_ + kGap;
    rowHeight_ = 0;
  }
  Picture Build() const {
    const int height = y_ + rowHeight_ + kGap;
    Picture sheet = MakePicture(kSheetWidth, height, kBackground);
    for (const Item& item : items_) {
      DrawOver(sheet, item.picture, item.x, item.y);
      if (!item.caption.empty()) {
        DrawOver(sheet, Label(item.caption, std::max(item.picture.width, 60) + kGap - 2), item.x,
                 item.y + item.picture.height);
      }
    }
    return sheet;
  }

 private:
  struct Item {
    Picture picture;
    std::string caption;
    int x, y;
  };
  std::vector<Item> items_;
  int x_ = kGap, y_ = kGap, rowHeight_ = 0;
};

Picture Load(const fs::path& dataFolder, const ImageEntry& entry) {
  const auto picture = Kit::LoadPicture((dataFolder / "images" / entry.file).string() + ".png", false);
  if (!picture) throw std::runtime_error("cannot load the picture of " + std::string(entry.id));
  return *picture;
}

Picture Cell(const Picture& strip, const ImageEntry& entry, int cell) {
  return Crop(strip, cell % entry.cols * entry.cellWidth, cell / entry.cols * entry.cellHeight, entry.cellWidth,
              entry.cellHeight);
}

// Small strips show every cell enlarged under its index; big pictures are
// shrunk to fit a column of the sheet.
void AddEntry(SheetBuilder& sheet, const Picture& picture, const ImageEntry& entry) {
  const int cells = entry.cols * entry.rows;
  if (cells > 1 && entry.cellWidth <= 100) {
    const double zoom = entry.cellWidth <= 16 ? 4.0 : entry.cellWidth <= 48 ? 2.0 : 1.0;
    sheet.NewRow();
    for (int cell = 0; cell < cells; ++cell) {
      sheet.Add(Scale(Cell(picture, entry, cell), zoom),
                cell == 0 ? std::string(entry.id) + " 0" : std::to_string(cell));
    }
    sheet.NewRow();
    return;
  }
  if (cells > 1) {
    for (int cell = 0; cell < cells; ++cell) {
      const Picture one = Cell(picture, entry, cell);
      const double fit = std::min(1.0, 396.0 / one.width);
      sheet.Add(fit < 1.0 ? Scale(one, fit) : one, std::string(entry.id) + " " + std::to_string(cell));
    }
    return;
  }
  const double zoom = picture.width <= 32 ? 2.0 : std::min(1.0, 396.0 / picture.width);
  sheet.Add(Scale(picture, zoom), entry.id);
}

void WriteSheet(const fs::path& file, const SheetBuilder& sheet) {
  if (!Kit::WritePng(file.string(), sheet.Build())) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteContactSheets(const fs::path& dataFolder, const fs::path& outFolder) {
  fs::create_directories(outFolder);
  std::map<ArtFamily, SheetBuilder> sheets;
  for (const ImageEntry& entry : ImageCatalog()) {
    AddEntry(sheets[entry.family], Load(dataFolder, entry), entry);
  }
  for (const auto& [family, sheet] : sheets) {
    WriteSheet(outFolder / (std::string(FamilyName(family)) + ".png"), sheet);
  }
}

}  // namespace GameData
