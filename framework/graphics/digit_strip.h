// Numbers drawn from a picture of the ten digits: the strip holds 0 to 9 side
// by side, each a tenth of its width. Used by widgets and by screens that
// draw straight onto a context. Nothing is drawn without a strip or with one
// narrower than ten pixels.
#pragma once

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Kit {

// The decimal digits of `number` from the most significant, the first cell
// at (x, y), each next one a cell width plus `spacing` further right. 0 is
// one digit; a negative number is drawn as its magnitude (the strip has no
// minus sign).
void DrawNumberFromStrip(Graphics& g, int number, int x, int y, Image* digitStrip, int spacing);

}  // namespace Kit
