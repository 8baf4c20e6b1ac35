// The territories screen's pictures: the parchment map of the West, the
// decorative overlay drawn over it, the painted and lit territory overlays
// and the lock markers.
#pragma once

#include <filesystem>

#include "tools/game_data/picture.h"
#include "tools/game_data/territory_geometry.h"

namespace GameData::SceneKit {

inline constexpr int kTerritoryScreenWidth = 800;
inline constexpr int kTerritoryScreenHeight = 600;

Picture DrawTerritoryBack(const TerritoryShapes& shapes, const std::filesystem::path& symbols);
Picture DrawTerritoryTitleOverlay(const std::filesystem::path& symbols);
// Territory `index` in soft watercolour, or brighter with a gold rim when `lit`.
Picture DrawTerritoryPaint(const TerritoryShapes& shapes, int index, bool lit);
// The five lock marker cells side by side, 48x48 each.
Picture DrawLockStrip(const std::filesystem::path& symbols);

}  // namespace GameData::SceneKit
