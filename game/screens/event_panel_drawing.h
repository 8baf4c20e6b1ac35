// What every journey panel draws with: its colours, labelled buttons on
// plates chosen for their labels, centred wrapped text, and the picture an
// event rule chose.
#pragma once

#include <string_view>

#include "framework/graphics/color.h"
#include "framework/graphics/rect.h"
#include "game/screens/game_images.h"

namespace Kit {

class Board;
class Graphics;

namespace panel_colors {
inline const Color kText{128, 64, 16};         // default panel text and labels
inline const Color kLabelLit{255, 208, 32};    // highlighted button label
inline const Color kLabelOff{128, 128, 128};   // disabled button label
inline const Color kStoreText{64, 32, 0};      // store and winter texts
inline const Color kScoreText{64, 32, 16};     // the score panel's text
inline const Color kFullScreenOkLit{243, 216, 96};
}  // namespace panel_colors

// The image of a GameModel::eventPicture value; IDB_EVT_BLANK's neighbours
// share the names, so the mapping is by position. Returns null for None or
// a value out of range.
MemoryImage* EventImage(const GameImages& images, int picture);

// The plate a button's label is drawn on: each label colour has the plate
// it reads on (the dark default label on the pale plate, the light lit
// labels on the dark plate, the grey of a disabled button on the faded one).
ImageId ButtonPlateFor(const Color& label);
// The label's plate stretched over the box and the label centred on the
// box's middle, baseline at top + fa + 6, in FONT_DEFAULT.
void DrawPanelButton(Graphics& g, const GameImages& images, const Rect& box, std::string_view label,
                     const Color& color);
// Word-wrapped text centred in the rectangle's width from its top, in
// FONT_DEFAULT with the font's line spacing.
void DrawPanelText(Graphics& g, const GameImages& images, const Rect& rect, std::string_view text,
                   const Color& color);
// The label colour of a button of a store-like panel: grey when disabled,
// lit under the cursor, else the default.
Color ButtonLabelColor(bool disabled, bool underCursor);

// The map view and the status bar with blank buttons, as the event panels
// show them beneath themselves.
void DrawMapBeneath(Board& board, Graphics& g);

}  // namespace Kit
