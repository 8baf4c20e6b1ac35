// Vector drawings of the event cards' frames: a thin ink double rule for the
// ordinary cards, a gold-trimmed leather band for the legendary finds.
#pragma once

#include <string>

namespace GameData {

std::string StandardFrameSvg(int width, int height);
std::string LegendaryFrameSvg(int width, int height);

}  // namespace GameData
