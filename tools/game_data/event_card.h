// The parchment card behind every event picture: paper, ruled frame and the
// feathered illustration vignette. The game writes the event's text on the
// card's lower part, so everything below the vignette stays calm.
#pragma once

#include <string>

#include "tools/game_data/picture.h"

namespace GameData {

// Where a card's parts go. Legendary finds get a larger card with a gold frame.
struct CardLayout {
  int width = 0;
  int height = 0;
  int artX = 0;  // the illustration's box on the card
  int artY = 0;
  int artWidth = 0;
  int artHeight = 0;
  bool legendary = false;
};

CardLayout StandardCardLayout();
CardLayout LegendaryCardLayout();

// A card's layers, drawn once per layout and shared by all its cards.
struct CardParts {
  CardLayout layout;
  Picture paper;
  Picture frame;  // transparent except for the rules and ornaments
};

CardParts MakeCardParts(const CardLayout& layout);

// The frame's vector drawing, exposed so it can be previewed on its own.
std::string CardFrameSvg(const CardLayout& layout);

// Fades the picture's alpha to zero over roughly `featherPx` at its edges,
// along a slightly ragged (deckled) line so it looks painted onto the paper.
void FeatherEdges(Picture& art, double featherPx);

// The plain card, and the card with `art` (the layout's illustration size)
// painted on it under the frame.
Picture ComposeCard(const CardParts& parts);
Picture ComposeCard(const CardParts& parts, Picture art);

}  // namespace GameData
