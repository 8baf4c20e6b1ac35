// What the menu screens share: their colours, the box (the nine-slice frame
// stretched over a rectangle), the scroll with its item rows and the note box
// beside it, and text helpers. Text said to be centred on a point is centred
// horizontally on x with its baseline at y.
#pragma once

#include <string_view>

#include "framework/graphics/color.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/rect.h"
#include "game/screens/game_images.h"

namespace Kit {

namespace menu_colors {
inline const Color kText{128, 64, 16};         // default game text
inline const Color kItem{96, 48, 12};          // menu item
inline const Color kItemLit{192, 96, 32};      // highlighted menu item
inline const Color kNote{255, 232, 96};        // notes and descriptions in boxes
inline const Color kSlotLabel{255, 192, 64};   // save slot box labels
inline const Color kSlotLit{255, 255, 255};    // selected or hovered slot item
inline const Color kSlotOff{176, 176, 176};    // unavailable slot item
inline const Color kItemOff{128, 128, 128};    // unavailable menu item / option
inline const Color kBackLit{243, 216, 144};    // About page's Back when hovered
inline const Color kButtonLit{255, 208, 32};   // highlighted button label
inline const Color kGreen{0, 255, 0};
inline const Color kRed{255, 0, 0};
}  // namespace menu_colors

// The scroll and its item rows, shared by the main menu, the skill level
// menu and the confirmations: the scroll at x 96 with its bottom 80 pixels
// above the board's bottom; rows start 30 pixels below its top, one every
// font height + 4; each item is x 118, 156 wide, font height + 2 high, its
// text centred on x 196.
class MenuLayout {
 public:
  MenuLayout() = default;
  MenuLayout(const GameImages& images, int boardHeight);

  Rect Scroll() const { return scroll_; }
  Rect ItemRect(int row) const;
  // Baseline of the row's centred text.
  int ItemBaseline(int row) const;
  static constexpr int kTextCentreX = 196;
  // The note box to the right of the scroll, level with it.
  Rect NoteBox() const { return noteBox_; }
  // The text area inside a box (8 pixels in from each side).
  static Rect Inside(const Rect& box, int margin = 8);
  int FontHeight() const { return fontHeight_; }
  int FontAscent() const { return fontAscent_; }

 private:
  Rect scroll_;
  Rect noteBox_;
  int fontHeight_ = 0;
  int fontAscent_ = 0;
};

// IDB_BTN_BACK stretched over the rectangle.
void DrawBox(Graphics& g, const GameImages& images, const Rect& box);
// A box on a light ground (parchment): the frame's centre is translucent,
// so a dark backing goes under it to keep light labels readable.
void DrawBoxOnLight(Graphics& g, const GameImages& images, const Rect& box);
// Text centred on (x, baseline) in the colour.
void DrawCentred(Graphics& g, std::string_view text, int x, int baseline, const Color& color);
// Text centred in the rectangle both ways.
void DrawCentredIn(Graphics& g, std::string_view text, const Rect& rect, const Color& color);
// Word-wrapped text from the rectangle's top-left.
void DrawWrapped(Graphics& g, std::string_view text, const Rect& rect, const Color& color);
// A note: the box cut down to the height of its word-wrapped text (never
// taller than given) and the text inside it in the note colour. Returns the
// box drawn.
Rect DrawNote(Graphics& g, const GameImages& images, const Rect& box, std::string_view text);
// A one-pixel outline `distance` pixels outside the rectangle.
void DrawOutline(Graphics& g, const Rect& rect, int distance, const Color& color);

}  // namespace Kit
