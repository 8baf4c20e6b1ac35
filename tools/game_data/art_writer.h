// Runs the art families, checks each picture against the image catalog and
// writes images/*.png, the application icons and the manifest.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/game_data/image_catalog.h"

namespace GameData {

struct ArtRun {
  std::filesystem::path assets;
  std::filesystem::path dataFolder;
  std::optional<ArtFamily> onlyFamily;  // draw just one family (for previews)
};

// Returns the problems found (missing, unknown or wrongly sized pictures);
// empty when every catalog picture of the run was written.
std::vector<std::string> WriteArt(const ArtRun& run);

std::optional<ArtFamily> FamilyFromName(std::string_view name);

}  // namespace GameData
