// Where things sit on the status bar (coordinates from its top-left). The
// game draws its buttons, hint text, numbers, minimap and portrait at these
// places, and its mouse-hover regions are the icon boxes, so the art follows
// this table exactly.
#pragma once

#include <array>
#include <string_view>

#include "tools/game_data/status_bar_texture.h"

namespace GameData::StatusBar {

inline constexpr int kBarWidth = 194;
inline constexpr int kBarHeight = 600;

inline constexpr Box kTopButton{15, 12, 166, 30};
inline constexpr Box kBottomButton{15, 42, 166, 30};
inline constexpr Box kHintBox{15, 74, 166, 28};
inline constexpr Box kMinimap{17, 369, 160, 50};
inline constexpr Box kLegend{17, 417, 160, 50};
inline constexpr Box kPortrait{47, 486, 100, 100};

struct Point {
  int x = 0, y = 0;
};

// One icon of the ledger: its SVG (drawn 1:1 into its box), the ids of the
// green and red marks that light it up and the centre of the arrow a mark
// adds: at a top corner of the box, clear of the numbers and of the
// neighbouring icon, within the glow's reach past the box.
struct IconSlot {
  std::string_view name;
  std::string_view svg;
  Box box;
  std::string_view greenMark;
  std::string_view redMark;
  Point arrow;
};

inline constexpr std::array<IconSlot, 6> kIcons{{
    {"wagons", "icon_wagon.svg", {17, 104, 106, 30}, "IDB_WAGONS_GREEN", "IDB_WAGONS_RED", {119, 108}},
    {"turns", "icon_hourglass.svg", {53, 139, 31, 39}, "IDB_TIME_GREEN", "IDB_TIME_RED", {80, 141}},
    {"weight", "icon_scales.svg", {18, 181, 43, 36}, "IDB_SCALES_GREEN", "IDB_SCALES_RED", {57, 183}},
    {"money", "icon_coin.svg", {24, 225, 33, 33}, "IDB_MONEY_GREEN", "IDB_MONEY_RED", {53, 227}},
    // Top-left: the food sack stands at the top-right.
    {"settlers", "icon_settlers.svg", {22, 264, 59, 72}, "IDB_SET_GREEN", "IDB_SET_RED", {25, 266}},
    {"food", "icon_sack.svg", {84, 262, 40, 37}, "IDB_FOOD_GREEN", "IDB_FOOD_RED", {120, 264}},
}};

// Numbers the game writes in its ~17 px font, centred on centreX with their
// text top at `top`; `width` is the widest number expected there. The bar
// keeps these areas light and plain.
struct NumberSpot {
  std::string_view name;
  int centreX, top, width;
};

inline constexpr int kNumberHeight = 17;

inline constexpr std::array<NumberSpot, 6> kNumbers{{
    {"wagons", 149, 109, 56},
    {"turns", 116, 146, 56},
    {"weight", 122, 186, 96},
    {"money", 89, 230, 56},
    {"food", 152, 267, 56},
    {"settlers", 109, 310, 56},
}};

}  // namespace GameData::StatusBar
