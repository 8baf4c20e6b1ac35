// Building blocks of the review sheets: pictures flowed into rows with a
// caption under each, crisp enlargement, and catalog pictures read back from
// a generated data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/game_data/image_catalog.h"
#include "tools/game_data/picture.h"

namespace GameData {

// Nearest-neighbour scaling: keeps pixel art crisp when enlarged.
Picture Scale(const Picture& src, double factor);
Picture LoadCatalogPicture(const std::filesystem::path& dataFolder, const ImageEntry& entry);
Picture CatalogCell(const Picture& strip, const ImageEntry& entry, int cell);

// Tiles flow left to right in rows, each with its caption beneath.
class SheetBuilder {
 public:
  void Add(const Picture& picture, std::string_view caption);
  void NewRow();
  Picture Build() const;
  // Throws std::runtime_error when the file cannot be written.
  void Write(const std::filesystem::path& file) const;

 private:
  struct Item {
    Picture picture;
    std::string caption;
    int x, y;
  };
  std::vector<Item> items_;
  int x_ = 12, y_ = 12, rowHeight_ = 0;
};

}  // namespace GameData
