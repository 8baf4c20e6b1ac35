// Small pieces of the menus family: the menu scrolls, the two nine-slice
// frames, the four button plates, the Back button, the checkbox and the
// plain parchment tile.
#include "tools/game_data/menu_art.h"
#include "tools/game_data/menu_effects.h"

namespace GameData::Menus {

namespace {

constexpr Rgba kParchment{243, 227, 192, 255};

}  // namespace

Picture MakeScroll(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "scroll.svg", 200, 300);
  PaperGrain(pic, 0.05, 21);
  return pic;
}

Picture MakeWideScroll(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "wide_scroll.svg", 620, 380);
  PaperGrain(pic, 0.05, 22);
  return pic;
}

// Frames stay free of grain: the game stretches their centre, and noise
// stretched 20 times over reads as smears.
Picture MakeButtonFrame(const ArtSources& sources) { return RenderMenuSvg(sources, "button_frame.svg", 24, 24); }

Picture MakePanelFrame(const ArtSources& sources) { return RenderMenuSvg(sources, "panel_frame.svg", 24, 24); }

// The button plates are opaque nine-slices like the frames, a pale and a
// dark one for working and lit buttons and a greyed one beside each, in
// tones their labels read on whatever lies beneath the button.
Picture MakeButtonPlate(const ArtSources& sources) { return RenderMenuSvg(sources, "button_plate.svg", 24, 24); }

Picture MakeButtonPlateDark(const ArtSources& sources) {
  return RenderMenuSvg(sources, "button_plate_dark.svg", 24, 24);
}

Picture MakeButtonPlateOff(const ArtSources& sources) {
  return RenderMenuSvg(sources, "button_plate_off.svg", 24, 24);
}

Picture MakeButtonPlateOffDark(const ArtSources& sources) {
  return RenderMenuSvg(sources, "button_plate_off_dark.svg", 24, 24);
}

Picture MakeBackButton(const ArtSources& sources) {
  Picture pic = RenderMenuSvg(sources, "back_button.svg", 240, 40);
  WoodStreaks(pic, {0, 0, 240, 40}, 0.08, 23);
  return pic;
}

Picture MakeCheckbox(const ArtSources& sources) { return RenderMenuSvg(sources, "checkbox.svg", 48, 24); }

// Tiles seamlessly: the grain wraps every 32 pixels.
Picture MakeBlankTile(const ArtSources&) {
  Picture pic = MakePicture(32, 32, Pack(kParchment));
  PaperGrain(pic, 0.09, 24, 32);
  return pic;
}

}  // namespace GameData::Menus
