// Composes the status bar picture: parchment, the leather header, ink work,
// carved frames, the ledger icons and the minimap legend.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/game_data/picture.h"

namespace GameData::StatusBar {

// `icons` follow kIcons (status_bar_layout.h); `cells` are the minimap cells.
Picture ComposeBar(const std::filesystem::path& folder, const std::vector<Picture>& icons,
                   const std::vector<Picture>& cells);

}  // namespace GameData::StatusBar
