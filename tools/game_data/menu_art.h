// Shared pieces of the menus family: where its SVG sources live and the
// drawing functions of its pictures, split by kind across menu_*.cpp.
#pragma once

#include <string_view>

#include "tools/game_data/art_families.h"

namespace GameData::Menus {

// Renders assets/art/menus/<file> at width x height.
Picture RenderMenuSvg(const ArtSources& sources, std::string_view file, int width, int height);

// Full-screen backdrops and the title pictures (menu_backdrops.cpp).
Picture MakeMainMenuBackdrop(const ArtSources& sources);
Picture MakeSplash(const ArtSources& sources);
Picture MakeLoadingOverlay(const ArtSources& sources);
Picture MakeInterBack(const ArtSources& sources);
Picture MakeInterSmall(const ArtSources& sources);
Picture MakeHighScores(const ArtSources& sources);
Picture MakeStudioCard(const ArtSources& sources);
Picture MakeFrameworkCard(const ArtSources& sources);

// Scrolls, frames, buttons and tiles (menu_pieces.cpp).
Picture MakeScroll(const ArtSources& sources);
Picture MakeWideScroll(const ArtSources& sources);
Picture MakeButtonFrame(const ArtSources& sources);
Picture MakePanelFrame(const ArtSources& sources);
// Button plates: pale for dark labels, dark for light ones (lit buttons),
// and their greyed, flattened counterparts for greyed labels.
Picture MakeButtonPlate(const ArtSources& sources);
Picture MakeButtonPlateDark(const ArtSources& sources);
Picture MakeButtonPlateOff(const ArtSources& sources);
Picture MakeButtonPlateOffDark(const ArtSources& sources);
Picture MakeBackButton(const ArtSources& sources);
Picture MakeCheckbox(const ArtSources& sources);
Picture MakeBlankTile(const ArtSources& sources);

// The settlement store (menu_store.cpp).
Picture MakeStoreBoard(const ArtSources& sources);
Picture MakeStoreInterior(const ArtSources& sources);
Picture MakeStoreSign(const ArtSources& sources);

}  // namespace GameData::Menus
