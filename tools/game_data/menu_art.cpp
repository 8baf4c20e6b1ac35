// The menus family: menu backdrops, scrolls, frames, store art and the
// pictures of the title screens, each drawn by its own function.
#include "tools/game_data/menu_art.h"

namespace GameData {

namespace {

using MenuMaker = Picture (*)(const ArtSources&);

struct MenuPicture {
  std::string_view id;
  MenuMaker make;
};

constexpr MenuPicture kMenuPictures[] = {
    {"IDB_MAIN_MENU", MakeMainMenuBackdrop},
    {"IDB_MENU", MakeStoreBoard},
    {"IDB_MENU_B", MakeStoreInterior},
    {"IDB_MENU_I", MakeStoreSign},
    {"IDB_SCROLL", MakeScroll},
    {"IDB_WIDESCROLL", MakeWideScroll},
    {"IDB_INTERBACK", MakeInterBack},
    {"IDB_INTERSMALL", MakeInterSmall},
    {"IDB_DISC_BACK", MakePanelFrame},
    {"IDB_EXIT", MakeBackButton},
    {"IDB_HIGHSCORES", MakeHighScores},
    {"IDB_BTN_BACK", MakeButtonFrame},
    {"IDB_BLANK", MakeBlankTile},
    {"IDB_CHECKBOX", MakeCheckbox},
    {"IMAGE_VENDOR00", MakeFrameworkCard},
    {"IMAGE_VENDOR01", MakeStudioCard},
    {"IMAGE_SPLASH", MakeSplash},
    {"IMAGE_LOADING", MakeLoadingOverlay},
};

}  // namespace

Picture RenderMenuSvg(const ArtSources& sources, std::string_view file, int width, int height) {
  return RenderSvgFile(sources.assets / "art" / "menus" / file, width, height);
}

ArtOutput MakeMenuArt(const ArtSources& sources) {
  ArtOutput out;
  for (const MenuPicture& picture : kMenuPictures) out.emplace(std::string(picture.id), picture.make(sources));
  return out;
}

}  // namespace GameData
