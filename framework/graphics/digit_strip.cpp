// Drawing a number one digit cell at a time from a digit strip.
#include "framework/graphics/digit_strip.h"

#include <cstdlib>
#include <string>

namespace Kit {

void DrawNumberFromStrip(Graphics& g, int number, int x, int y, Image* digitStrip, int spacing) {
  if (digitStrip == nullptr) return;
  const int cellWidth = digitStrip->GetWidth() / 10;
  if (cellWidth <= 0) return;
  // Widened first: the magnitude of the lowest int does not fit an int.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
  int cellX = x;
  for (const char digit : digits) {
    // A clipped copy shows only this digit's cell of the shifted strip.
    Graphics cell(g);
    cell.IntersectClip(cellX, y, cellWidth, digitStrip->GetHeight());
    cell.DrawImage(digitStrip, cellX - (digit - '0') * cellWidth, y);
    cellX += cellWidth + spacing;
  }
}

}  // namespace Kit
