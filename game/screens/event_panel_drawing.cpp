/*
 * Provides the drawing helpers shared by the journey panels. An event picture value is mapped to
 * its image by offset. A button plate is chosen from the label colour. Labels are drawn centred
 * and text wrapped in the default font, and the map panel is drawn beneath. The text helpers draw
 * nothing when the default font is missing.
 */
#include "game/screens/event_panel_drawing.h"

#include "framework/graphics/graphics.h"
#include "game/model/event_pictures.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/journey_view.h"
#include "game/screens/map_panel.h"

namespace Kit {

namespace {

constexpr int kLabelDrop = 6;  // label baseline below the box's top + ascent

// Both enumerations are walked by offset from the abandoned-wagon entry. The assertion checks that
// the last entries sit at the same distance, so adding a name to one list only fails to compile.
constexpr int kFirstEventImage = static_cast<int>(ImageId::IDB_EVT_ABANDONEDWAGON);
static_assert(static_cast<int>(ImageId::IDB_EVT_UNFR_NATIVES) - kFirstEventImage ==
                  kEventPictureCount - 1 - pictureId(EventPicture::IDB_EVT_ABANDONEDWAGON),
              "the event pictures and the image table list the same names in the same order");

}  // namespace

MemoryImage* EventImage(const GameImages& images, int picture) {
  const int first = pictureId(EventPicture::IDB_EVT_ABANDONEDWAGON);
  // Values before the first event picture, or at or past kEventPictureCount, have no image.
  if (picture < first || picture >= kEventPictureCount) return nullptr;
  return images.Get(static_cast<ImageId>(kFirstEventImage + picture - first));
}

// Colours are compared by value. Any colour other than these three, such as kText, gets the
// default plate.
ImageId ButtonPlateFor(const Color& label) {
  if (label == panel_colors::kLabelOff) return ImageId::IDB_BTN_PLATE_OFF;
  if (label == panel_colors::kLabelLit || label == panel_colors::kFullScreenOkLit) return ImageId::IDB_BTN_PLATE_DARK;
  return ImageId::IDB_BTN_PLATE;
}

void DrawPanelButton(Graphics& g, const GameImages& images, const Rect& box, std::string_view label,
                     const Color& color) {
  // Without a plate image the label is still drawn, with no plate behind it.
  if (MemoryImage* plate = images.Get(ButtonPlateFor(color))) g.DrawNineSlice(box, plate);
  Font* font = images.Default();
  if (font == nullptr) return;
  Graphics text(g);
  text.SetFont(font);
  text.SetColor(color);
  // Centred on the box's middle: a box at x 100 with width 80 and a 40-pixel label puts the label
  // at 100 + 40 - 20 = 120.
  text.DrawString(label, box.mX + box.mWidth / 2 - text.TextWidth(label) / 2,
                  box.mY + font->GetAscent() + kLabelDrop);
}

void DrawPanelText(Graphics& g, const GameImages& images, const Rect& rect, std::string_view text,
                   const Color& color) {
  Font* font = images.Default();
  if (font == nullptr) return;
  Graphics writer(g);
  writer.SetFont(font);
  writer.SetColor(color);
  writer.WriteWrapped(rect, text, -1, 0);
}

Color ButtonLabelColor(bool disabled, bool underCursor) {
  if (disabled) return panel_colors::kLabelOff;
  return underCursor ? panel_colors::kLabelLit : panel_colors::kText;
}

void DrawMapBeneath(Board& board, Graphics& g) {
  // Draws nothing when the journey has no map panel; the panel in the map slot is taken to be a
  // MapPanel.
  if (PanelView* map = board.Journey().PanelFor(kPanelMap)) static_cast<MapPanel*>(map)->DrawMapAndStatusBar(g);
}

}  // namespace Kit
