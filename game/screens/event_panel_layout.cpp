/*
 * Builds the EventPanelLayout from the default font's metrics, the sizes of the status bar image
 * and the two event panel images, and the width of the Ok message. The event and legendary panels
 * are centred in the map area left of the bar. Their text areas and the Ok, Yes/No and choice
 * buttons are derived from those panels, while the full-screen Ok and the tutorial rectangles are
 * derived from the board. A missing font or image counts as size zero, so a layout is still
 * produced.
 */
#include "game/screens/event_panel_layout.h"

#include <string_view>

#include "framework/graphics/font.h"
#include "framework/graphics/memory_image.h"
#include "game/screens/game_images.h"
#include "game/texts/message_table.h"

namespace Kit {

namespace {

constexpr int kMessageOk = 268;
constexpr int kButtonPadding = 8;    // added to every button's width and height
constexpr int kButtonLift = 32;      // buttons sit this far above the panel's bottom
constexpr int kButtonGap = 2;        // between neighbouring buttons
constexpr int kEventTextInset = 34;  // the event text's left margin
constexpr int kEventTextNarrowing = 64;
constexpr int kLegendTextInset = 66;
constexpr int kLegendTextNarrowing = 128;
constexpr int kTextLift = 16;
constexpr int kTutorialLeft = 10;
constexpr int kTutorialWidth = 780;
constexpr int kTutorialLines = 7;
constexpr int kTutorialButtonLines = 5;
constexpr int kContinueWidth = 133;
constexpr int kContinueHeight = 36;

// An area of 600 by 600 and an image of 400 by 300 give (100, 150, 400, 300); a null image gives
// an empty rectangle at the area's centre.
Rect CentredIn(int areaWidth, int areaHeight, const MemoryImage* image) {
  const int w = image != nullptr ? image->GetWidth() : 0;
  const int h = image != nullptr ? image->GetHeight() : 0;
  return Rect((areaWidth - w) / 2, (areaHeight - h) / 2, w, h);
}

// The lower part of a panel, where its message is written.
Rect TextArea(const Rect& panel, int inset, int narrowing, int fontHeight) {
  // Half the panel plus one line, less kTextLift, ending at the panel's bottom. A 300-high panel
  // with a 20-pixel font gives 150 + 20 - 16 = 154.
  const int height = panel.mHeight / 2 + fontHeight - kTextLift;
  return Rect(panel.mX + inset, panel.Bottom() - height, panel.mWidth - narrowing, height);
}

int Width(Font* font, std::string_view text) { return font != nullptr ? font->TextWidth(text) : 0; }

}  // namespace

EventPanelLayout MakeEventPanelLayout(const GameImages& images, const MessageTable& messages, int boardWidth,
                                      int boardHeight) {
  EventPanelLayout l;
  Font* font = images.Default();
  l.fontHeight = font != nullptr ? font->GetHeight() : 0;
  l.fontAscent = font != nullptr ? font->GetAscent() : 0;
  l.boardWidth = boardWidth;
  l.boardHeight = boardHeight;
  const MemoryImage* bar = images.Get(ImageId::IDB_HUDBAR);
  l.mapWidth = boardWidth - (bar != nullptr ? bar->GetWidth() : 0);

  l.eventPanel = CentredIn(l.mapWidth, boardHeight, images.Get(ImageId::IDB_EVT_BLANK));
  l.eventText = TextArea(l.eventPanel, kEventTextInset, kEventTextNarrowing, l.fontHeight);
  l.legendaryPanel = CentredIn(l.mapWidth, boardHeight, images.Get(ImageId::IDB_EVT_UBER_MINE));
  l.legendaryText = TextArea(l.legendaryPanel, kLegendTextInset, kLegendTextNarrowing, l.fontHeight);

  // Every panel button shares this height and top, kButtonLift above the event panel's bottom.
  const int buttonHeight = l.fontHeight + kButtonPadding;
  const int buttonTop = l.eventPanel.Bottom() - buttonHeight - kButtonLift;
  // Twice the Ok message's width plus padding, centred in the event panel.
  const int okWidth = 2 * Width(font, messages.text(kMessageOk)) + kButtonPadding;
  l.okButton = Rect(l.eventPanel.mX + (l.eventPanel.mWidth - okWidth) / 2, buttonTop, okWidth, buttonHeight);

  // Yes and No share a width and are centred as a pair in the map width, not the panel, each
  // pushed kButtonGap outward. A yesWidth of 80 in a 640 map gives yesLeft 240, so Yes is at 238
  // and No at 322.
  const int yesWidth = 2 * Width(font, "WWW") + kButtonPadding;
  const int yesLeft = (l.mapWidth - 2 * yesWidth) / 2;
  l.yesButton = Rect(yesLeft - kButtonGap, buttonTop, yesWidth, buttonHeight);
  l.noButton = Rect(yesLeft + yesWidth + kButtonGap, buttonTop, yesWidth, buttonHeight);

  const int choiceWidth = Width(font, "WWWWW") + kButtonPadding;
  // The three widths are centred in the event panel, with the outer two moved kButtonGap outward.
  // A width of 60 in a panel at x 100 with width 400 gives base 210 and lefts 208, 270 and 332.
  const int base = l.eventPanel.mX + (l.eventPanel.mWidth - 3 * choiceWidth) / 2;
  const int lefts[3] = {base - kButtonGap, base + choiceWidth, base + 2 * choiceWidth + kButtonGap};
  for (int i = 0; i < 3; ++i) l.choiceButtons[i] = Rect(lefts[i], buttonTop, choiceWidth, buttonHeight);

  // Reuses the Ok width, centred in the map width, four button heights plus the lift above the
  // board's bottom.
  l.fullScreenOk = Rect((l.mapWidth - okWidth) / 2, boardHeight - 4 * buttonHeight - kButtonLift, okWidth,
                        buttonHeight);

  // The text is seven lines tall and centred vertically. The Continue button is centred on the
  // whole board width and sits five lines below the text's top plus the gap.
  l.tutorialText = Rect(kTutorialLeft, (boardHeight - kTutorialLines * l.fontHeight) / 2, kTutorialWidth,
                        kTutorialLines * l.fontHeight);
  l.tutorialContinue = Rect((boardWidth - kContinueWidth) / 2,
                            l.tutorialText.mY + kTutorialButtonLines * l.fontHeight + kButtonGap, kContinueWidth,
                            kContinueHeight);
  return l;
}

}  // namespace Kit
