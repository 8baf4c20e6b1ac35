// The settlement store's pictures: the price board the game writes on, the
// cosy store interior behind it and the small hanging store sign.
#include "tools/game_data/menu_art.h"
#include "tools/game_data/menu_effects.h"

namespace GameData::Menus {

Picture MakeStoreBoard(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "store_board.svg", 420, 360);
  PaperGrain(pic, 0.05, 31);
  return pic;
}

Picture MakeStoreInterior(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "store_interior.svg", 606, 600);
  CanvasGrain(pic, 0.05, 32);
  Vignette(pic, 0.4);
  return pic;
}

Picture MakeStoreSign(const ArtSources& sources) { return RenderMenuSvg(sources, "store_sign.svg", 64, 64); }

}  // namespace GameData::Menus
