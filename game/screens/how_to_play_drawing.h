// Drawing of the how-to-play pages, shared by the Help screen and the
// journey's panel 54: the tutorial picture with its eight veiled picture
// areas (or the icons picture), the header, the MORE HELP and FINISHED
// buttons, the page text panel, and the entry and closing fades.
#pragma once

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/rect.h"
#include "game/screens/game_images.h"
#include "game/screens/how_to_play_animation.h"
#include "game/texts/message_table.h"

namespace Kit {

enum class HowToPlayButton { None, MoreHelp, Finished };

// Where the pages put their buttons, from the font and the board's size.
struct HowToPlayLayout {
  HowToPlayLayout() = default;
  // Buttons a quarter of the board wide, font height + 4 high, at y = 4 font
  // heights + 2; MORE HELP centred in the left half, FINISHED in the right.
  HowToPlayLayout(const Font* font, int boardWidth, int boardHeight);

  HowToPlayButton ButtonAt(int x, int y) const;

  Rect screen;
  Rect moreHelp;
  Rect finished;
};

// Message number of each page's text; pages 2 and 3 show theirs crossed.
int HowToPlayPageMessage(int page);
// The picture area page `page` (0-6) explains on the tutorial picture.
Rect HowToPlayPictureArea(int area);

// The whole screen for the animation's current state. The context's font is
// the one the layout was made with.
void DrawHowToPlay(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images,
                   const MessageTable& messages, const HowToPlayLayout& layout, HowToPlayButton hovered);

}  // namespace Kit
