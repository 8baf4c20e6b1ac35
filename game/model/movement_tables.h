// Constant tables of walking: directions, the selector's reach, food eaten,
// starvation odds, the warning thresholds and the panels and events the walk
// opens.
#pragma once

#include <array>

namespace Kit {

// Directions of a step and of the wagon's facing; kAligned while the wagon
// stands on a tile.
inline constexpr int kDirectionWest = 0;
inline constexpr int kDirectionNorth = 1;
inline constexpr int kDirectionEast = 2;
inline constexpr int kDirectionSouth = 3;
inline constexpr int kAligned = 8;

struct DirectionStep {
  int dx, dy;
};
// By direction: west, north, east, south, south-west, south-east, north-east, north-west.
inline constexpr std::array<DirectionStep, 8> kDirectionSteps = {{
    {.dx = -1, .dy = 0},
    {.dx = 0, .dy = -1},
    {.dx = 1, .dy = 0},
    {.dx = 0, .dy = 1},
    {.dx = -1, .dy = 1},
    {.dx = 1, .dy = 1},
    {.dx = 1, .dy = -1},
    {.dx = -1, .dy = -1},
}};

inline constexpr int kTilePixels = 32;
// Pixels the wagon advances per update; a divisor of kTilePixels.
inline constexpr int kDefaultWalkSpeed = 2;

// How far the selector reaches from the wagon's tile (the east limit lies one
// tile farther than the west one).
inline constexpr int kSelectorReachWest = 9;
inline constexpr int kSelectorReachEast = 10;
inline constexpr int kSelectorReachNorth = 9;
inline constexpr int kSelectorReachSouth = 9;

// Where the map view rests: the wagon nine tiles from the view's left and top.
inline constexpr int kViewWagonOffsetTiles = 9;

// Food eaten per tile: settlers / divisor by skill level.
inline constexpr std::array<int, 3> kFoodShareDivisor = {4, 3, 2};
// Below either of these the train eats a single unit.
inline constexpr int kMinimumShare = 2;
inline constexpr int kSmallTrain = 10;

// Starvation chance in percent: settlers / divisor + base, at most 99.
struct StarvationOdds {
  int divisor, base;
};
inline constexpr std::array<StarvationOdds, 3> kStarvationOdds = {{
    {.divisor = 4, .base = 6},   // Easy
    {.divisor = 3, .base = 8},   // Medium
    {.divisor = 2, .base = 10},  // Hard
}};
inline constexpr int kStarvationChanceMax = 99;
inline constexpr int kStarvationLossPercent = 20;
inline constexpr int kWinterLossPercent = 30;

inline constexpr int kLowFoodLevel = 60;  // warn at or below
inline constexpr int kLowTurnsFloor = 10;  // warn above this ...
inline constexpr int kLowTurnsLevel = 120;  // ... and at or below this

// Events raised and served by the walk (their message numbers).
inline constexpr int kEventTooHeavy = 81;
inline constexpr int kEventManageItems = 82;
inline constexpr int kEventRiver = 87;
inline constexpr int kEventTradingPost = 144;
inline constexpr int kEventStarvation = 171;
inline constexpr int kEventLowTurns = 172;
inline constexpr int kEventLowFood = 173;
inline constexpr int kEventWinter = 212;
inline constexpr int kMessageOneStarved = 170;
inline constexpr int kMessageWinterNoDeaths = 213;

// Cues: a random information cue is one of 20..29.
inline constexpr int kInformationCueFirst = 20;
inline constexpr int kInformationCueCount = 10;
inline constexpr int kCueWinter = 30;
inline constexpr int kCueBadAcknowledge = 49;
inline constexpr int kCueSettlersDie = 50;

// Tutorial pages the walk opens.
inline constexpr int kPanelTutorialWalk = 395;
inline constexpr int kPanelTutorialTowns = 396;

}  // namespace Kit
