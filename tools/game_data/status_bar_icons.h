// The ledger icons of the status bar and the green and red marks that light
// them up. Both come from the same SVG sources so a mark covers its icon
// exactly.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/game_data/picture.h"

namespace GameData::StatusBar {

// One picture per kIcons slot, the size of its box. `groundShadow` is the
// opacity of the shadow each icon casts on the paper (0 for none).
std::vector<Picture> RenderIcons(const std::filesystem::path& folder, double groundShadow);

// Bar-sized marks (catalog id -> picture): each icon re-drawn in green or
// red with a soft glow and an arrow at it, pointing up on the green mark
// and down on the red one; transparent everywhere else. `silhouettes` are
// the icons without ground shadows; the arrow is drawn from `folder`.
std::map<std::string, Picture> MakeMarks(const std::filesystem::path& folder, const std::vector<Picture>& silhouettes);

}  // namespace GameData::StatusBar
