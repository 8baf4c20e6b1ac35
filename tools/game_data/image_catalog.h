// The one table of every picture the game loads: identifier, file, manifest
// group, cell grid and cell size, and the art family that draws it. The
// manifest, the generator's checks and the data tests all read this table,
// so identifiers, files and grids cannot drift apart.
#pragma once

#include <span>
#include <string_view>

namespace GameData {

enum class ArtFamily {
  Terrain,     // map ground, water, settlements, hostile overlay
  MapSprites,  // icons, wagon, path arrows, digits, floating notices
  StatusBar,   // the bar, its buttons, marks and minimap cells
  Events,      // event pictures
  Menus,       // menu backgrounds, scrolls, frames, store art, loading pictures
  Scenes,      // tutorial pages, arrival, winter and loss animations
  Territories, // territory map, locks and overlays
  Portraits,   // wagon masters
};

struct ImageEntry {
  std::string_view id;     // manifest identifier
  std::string_view file;   // below images/, without extension (the loader tries .png)
  std::string_view group;  // "TitleScreen" or "Game"
  ArtFamily family;
  int cellWidth;
  int cellHeight;
  int cols = 1;
  int rows = 1;
  int width() const { return cellWidth * cols; }
  int height() const { return cellHeight * rows; }
};

std::span<const ImageEntry> ImageCatalog();
const ImageEntry* FindImage(std::string_view id);
std::string_view FamilyName(ArtFamily family);

// Fonts of the group "Init": identifier and descriptor file below fonts/.
struct FontEntry {
  std::string_view id;
  std::string_view file;
};
std::span<const FontEntry> FontCatalog();

}  // namespace GameData
