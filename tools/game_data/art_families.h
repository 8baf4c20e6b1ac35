// The art families of the data generator. Each family draws the catalog
// entries of its ArtFamily (image_catalog.h) from its sources under assets/
// and returns them by identifier; the generator checks every picture against
// the catalog's size before writing it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/game_data/picture.h"

namespace GameData {

struct ArtSources {
  std::filesystem::path assets;  // the repository's assets/ folder
};

using ArtOutput = std::map<std::string, Picture>;  // catalog id -> picture

ArtOutput MakeTerrainArt(const ArtSources& sources);
ArtOutput MakeMapSpriteArt(const ArtSources& sources);
ArtOutput MakeStatusBarArt(const ArtSources& sources);
ArtOutput MakeEventArt(const ArtSources& sources);
ArtOutput MakeMenuArt(const ArtSources& sources);
ArtOutput MakeSceneArt(const ArtSources& sources);
ArtOutput MakeTerritoryArt(const ArtSources& sources);
ArtOutput MakePortraitArt(const ArtSources& sources);

// The application icon: a scalable SVG and PNG renderings at the desktop's
// usual sizes (16, 32, 48, 64, 128, 256).
struct AppIcon {
  std::string svg;
  std::map<int, Picture> png;  // by side length
};
AppIcon MakeAppIcon(const ArtSources& sources);

}  // namespace GameData
