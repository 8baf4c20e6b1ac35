// The menus family: menu backdrops, scrolls, frames, store art and the
// pictures of the title screens, each drawn by its own function.
#include "tools/game_data/menu_art.h"

#include "tools/game_data/svg_render.h"

namespace GameData {

namespace Menus {

// Joins the menus art folder under the sources' assets root with the file name, then renders that
// SVG at the given pixel size. The backdrop makers load all their SVG sources through it, so the
// folder is named in this one place.
Picture RenderMenuSvg(const ArtSources& sources, std::string_view file, int width, int height) {
  return RenderSvgFile(sources.assets / "art" / "menus" / file, width, height);
}

}  // namespace Menus

namespace {

using MenuMaker = Picture (*)(const ArtSources&);

// One row of the table below: the id a picture is stored under and the function that draws it. The
// function is held as a plain function pointer so the table can be constexpr.
struct MenuPicture {
  std::string_view id;
  MenuMaker make;
};

constexpr MenuPicture kMenuPictures[] = {
    {"IDB_MAIN_MENU", Menus::MakeMainMenuBackdrop},
    {"IDB_MENU", Menus::MakeStoreBoard},
    {"IDB_MENU_B", Menus::MakeStoreInterior},
    {"IDB_MENU_I", Menus::MakeStoreSign},
    {"IDB_SCROLL", Menus::MakeScroll},
    {"IDB_WIDESCROLL", Menus::MakeWideScroll},
    {"IDB_INTERBACK", Menus::MakeInterBack},
    {"IDB_INTERSMALL", Menus::MakeInterSmall},
    {"IDB_DISC_BACK", Menus::MakePanelFrame},
    {"IDB_EXIT", Menus::MakeBackButton},
    {"IDB_HIGHSCORES", Menus::MakeHighScores},
    {"IDB_BTN_BACK", Menus::MakeButtonFrame},
    {"IDB_BTN_PLATE", Menus::MakeButtonPlate},
    {"IDB_BTN_PLATE_DARK", Menus::MakeButtonPlateDark},
    {"IDB_BTN_PLATE_OFF", Menus::MakeButtonPlateOff},
    {"IDB_BTN_PLATE_OFF_DARK", Menus::MakeButtonPlateOffDark},
    {"IDB_BLANK", Menus::MakeBlankTile},
    {"IDB_CHECKBOX", Menus::MakeCheckbox},
    {"IMAGE_VENDOR00", Menus::MakeFrameworkCard},
    {"IMAGE_VENDOR01", Menus::MakeStudioCard},
    {"IMAGE_SPLASH", Menus::MakeSplash},
    {"IMAGE_LOADING", Menus::MakeLoadingOverlay},
};

}  // namespace

// Calls every maker in table order with the same sources and stores each result under a
// std::string copy of its id.
ArtOutput MakeMenuArt(const ArtSources& sources) {
  ArtOutput out;
  for (const MenuPicture& picture : kMenuPictures) out.emplace(std::string(picture.id), picture.make(sources));
  return out;
}

}  // namespace GameData
