// Where the journey's panels put their picture, text and buttons. The places
// depend on the fonts and the picture sizes, so they are computed from the
// loaded data (once per journey; the data does not change in between).
#pragma once

#include <array>

#include "framework/graphics/rect.h"

namespace Kit {

class GameImages;
class MessageTable;

struct EventPanelLayout {
  int fontHeight = 0;  // fh: FONT_DEFAULT's height
  int fontAscent = 0;  // fa: FONT_DEFAULT's ascent
  int boardWidth = 0, boardHeight = 0;
  int mapWidth = 0;  // the board left of the status bar

  Rect eventPanel;  // IDB_EVT_BLANK centred in the map view
  Rect eventText;   // the panel's lower part, where its message goes
  Rect okButton;
  Rect legendaryPanel;  // IDB_EVT_UBER_MINE centred in the map view
  Rect legendaryText;
  Rect yesButton, noButton;
  // The three choices of the river crossing and of the gift.
  std::array<Rect, 3> choiceButtons{};
  // The Ok button of the full-screen panels (winter without shelter, lost).
  Rect fullScreenOk;
  // The tutorial's text panel and its "Continue" button.
  Rect tutorialText;
  Rect tutorialContinue;
};

EventPanelLayout MakeEventPanelLayout(const GameImages& images, const MessageTable& messages, int boardWidth,
                                      int boardHeight);

}  // namespace Kit
