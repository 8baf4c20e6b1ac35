// The scene family's pictures: the arrival at sunset, the winter storm, the
// lost journey and the two tutorial pages. Each takes the shared symbol
// library (the defs of assets/art/scenes/icons.svg).
#pragma once

#include <string>

#include "tools/game_data/picture.h"

namespace GameData::SceneKit {

Picture DrawSunsetStrip(const std::string& library);
Picture DrawSnowfallStrip(const std::string& library);
Picture DrawNoWagonsStrip(const std::string& library);
Picture DrawTutorialPage(const std::string& library);
Picture DrawIconLegendPage(const std::string& library);

}  // namespace GameData::SceneKit
