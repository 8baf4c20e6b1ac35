/*
 * Composes review sheets: pictures are laid out left to right in wrapping rows on a fixed-width
 * grey sheet, each with a caption rendered from a small SVG. Add and NewRow only record positions
 * and move the cursor. Build later sizes the sheet from the final cursor and draws every item, so
 * all items must be added before Build or Write. Scale, LoadCatalogPicture and CatalogCell prepare
 * pictures for it.
 */
#include "tools/game_data/sheet_builder.h"

#include <algorithm>
#include <stdexcept>

#include "framework/graphics/image_loader.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

constexpr int kSheetWidth = 1640;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr std::uint32_t kBackground = 0xFF6E6A64;

// Only & and < are replaced, since the text is inserted as SVG element content.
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

}  // namespace

Picture Scale(const Picture& src, double factor) {
  // Each output pixel takes the nearest source pixel below it. With factor 2.5, a 10-pixel width
  // becomes 25, and output x 7 reads source x 2. Sizes never drop below 1.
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

Picture LoadCatalogPicture(const std::filesystem::path& dataFolder, const ImageEntry& entry) {
  const auto picture = Kit::LoadPicture((dataFolder / "images" / entry.file).string() + ".png", false);
  if (!picture) throw std::runtime_error("cannot load the picture of " + std::string(entry.id));
  return *picture;
}

Picture CatalogCell(const Picture& strip, const ImageEntry& entry, int cell) {
  // Cells run row by row. With 4 columns, cell 5 is column 1, row 1.
  return Crop(strip, cell % entry.cols * entry.cellWidth, cell / entry.cols * entry.cellHeight, entry.cellWidth,
              entry.cellHeight);
}

void SheetBuilder::Add(const Picture& picture, std::string_view caption) {
  const int width = std::max(picture.width, 60);
  // A picture wraps when it would pass the right margin, but never at the start of a row, so an
  // overly wide picture still gets placed. Narrow pictures reserve 60 pixels so their captions
  // fit.
  if (x_ + width > kSheetWidth - kGap && x_ > kGap) NewRow();
  items_.push_back({picture, std::string(caption), x_, y_});
  x_ += width + kGap;
  rowHeight_ = std::max(rowHeight_, picture.height + kLabelHeight);
}

void SheetBuilder::NewRow() {
  // Does nothing on an empty row, so repeated calls add no blank rows.
  if (x_ == kGap) return;
  x_ = kGap;
  y_ += rowHeight_ + kGap;
  rowHeight_ = 0;
}

Picture SheetBuilder::Build() const {
  // The sheet is as tall as the last row's top plus its tallest picture and caption, plus a bottom
  // gap.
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

void SheetBuilder::Write(const std::filesystem::path& file) const {
  if (!Kit::WritePng(file.string(), Build())) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace GameData
