// Full-screen pictures of the menus family: the main menu landscape, the
// title and loading pictures, the result-screen parchments, the best-scores
// board and the two logo cards shown before loading.
#include <cstdint>

#include "tools/game_data/menu_art.h"
#include "tools/game_data/menu_effects.h"

namespace GameData::Menus {

namespace {

// Screen size in pixels for the pictures that fill the whole screen; the small parchment, the
// title sign and the emblem use their own sizes.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The hanging title sign: planks with wood grain, then the lettering, both
// drawn from the same 560 x 200 frame and scaled together.
Picture MakeTitleSign(const ArtSources& sources, int width, int height) {
  // boardTop scales the 40-unit top margin of the 200-unit design frame to the requested height,
  // e.g. 240 * 40 / 200 = 48 at the splash size, so the streaks cover only the planks below it.
  // The lettering is drawn afterwards so the grain stays under the letters.
  Picture sign = RenderMenuSvg(sources, "title_board.svg", width, height);
  const int boardTop = height * 40 / 200;
  WoodStreaks(sign, {0, boardTop, width, height - boardTop}, 0.16, 31);
  DrawOver(sign, RenderMenuSvg(sources, "title_lettering.svg", width, height), 0, 0);
  return sign;
}

// Adds canvas grain with the given seed, then a vignette over the grained result; each caller
// passes its own seed.
Picture Painted(const ArtSources& sources, std::string_view file, int width, int height, std::uint32_t seed) {
  Picture pic = RenderMenuSvg(sources, file, width, height);
  CanvasGrain(pic, 0.05, seed);
  Vignette(pic, 0.3);
  return pic;
}

Picture Parchment(const ArtSources& sources, std::string_view file, int width, int height, std::uint32_t seed) {
  Picture pic = RenderMenuSvg(sources, file, width, height);
  PaperGrain(pic, 0.05, seed);
  return pic;
}

}  // namespace

// The 560-wide sign at x = 120 sits centred on the 800-pixel screen, since (800 - 560) / 2 = 120,
// and flush with the top.
Picture MakeMainMenuBackdrop(const ArtSources& sources) {
  Picture pic = Painted(sources, "main_menu.svg", kScreenWidth, kScreenHeight, 11);
  DrawOver(pic, MakeTitleSign(sources, 560, 200), 120, 0);
  return pic;
}

// The sign is drawn 1.2 times larger here, at 672 x 240, and is still centred: (800 - 672) / 2 =
// 64.
Picture MakeSplash(const ArtSources& sources) {
  Picture pic = Painted(sources, "splash.svg", kScreenWidth, kScreenHeight, 12);
  DrawOver(pic, MakeTitleSign(sources, 672, 240), 64, 0);
  return pic;
}

Picture MakeLoadingOverlay(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "loading.svg", kScreenWidth, kScreenHeight);
  PaperGrain(pic, 0.04, 13);
  return pic;
}

Picture MakeInterBack(const ArtSources& sources) {
  return Parchment(sources, "inter_back.svg", kScreenWidth, kScreenHeight, 14);
}

Picture MakeInterSmall(const ArtSources& sources) { return Parchment(sources, "inter_small.svg", 606, 600, 15); }

// Streaks cover the whole wall before the poster is drawn over it, so the grain stays on the wood.
// The vignette comes last and spans both.
Picture MakeHighScores(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "high_scores_wall.svg", kScreenWidth, kScreenHeight);
  WoodStreaks(pic, {0, 0, kScreenWidth, kScreenHeight}, 0.14, 16, true);
  Picture poster = Parchment(sources, "high_scores_poster.svg", kScreenWidth, kScreenHeight, 17);
  DrawOver(pic, poster, 0, 0);
  Vignette(pic, 0.35);
  return pic;
}

// The card SVG goes over a screen-sized backing filled with one colour. The 256-pixel emblem at x
// = 272 is centred horizontally, since (800 - 256) / 2 = 272.
Picture MakeStudioCard(const ArtSources& sources) {
  Picture pic = MakePicture(kScreenWidth, kScreenHeight, 0xff000000);
  DrawOver(pic, RenderMenuSvg(sources, "studio_card.svg", kScreenWidth, kScreenHeight), 0, 0);
  DrawOver(pic, RenderMenuSvg(sources, "ox_emblem.svg", 256, 256), 272, 120);
  return pic;
}

Picture MakeFrameworkCard(const ArtSources& sources) {
  Picture pic = MakePicture(kScreenWidth, kScreenHeight, 0xff000000);
  DrawOver(pic, RenderMenuSvg(sources, "framework_card.svg", kScreenWidth, kScreenHeight), 0, 0);
  return pic;
}

}  // namespace GameData::Menus
