// The status bar's buttons: wooden sign plates with branded labels, plain
// and lit (hovered), and a blank disabled plate.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/game_data/picture.h"

namespace GameData::StatusBar {

// Catalog id -> 166x30 picture.
std::map<std::string, Picture> MakeButtons(const std::filesystem::path& folder);

}  // namespace GameData::StatusBar
