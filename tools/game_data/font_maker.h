// Rasterises the game's two bitmap fonts with FreeType from a free font that a
// Debian package installs, writing each as a font descriptor plus glyph sheet
// below fonts/ (file names from FontCatalog()). Throws std::runtime_error when
// no usable font face is installed.
#pragma once

#include <filesystem>

namespace GameData {

void MakeFonts(const std::filesystem::path& fontsFolder);

}  // namespace GameData
