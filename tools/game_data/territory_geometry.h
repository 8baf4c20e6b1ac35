// The shapes of the territories screen: the land of the West and its twelve
// territories, a Voronoi partition of the lock markers' centres clipped to
// the land and bent by one smooth hand-drawn wobble, so the base map's
// dotted borders and every painted overlay share exactly the same outlines.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace GameData::SceneKit {

struct MapPoint {
  double x = 0.0, y = 0.0;
};
using MapLine = std::vector<MapPoint>;

inline constexpr int kTerritoryCount = 12;
inline constexpr int kLockSize = 48;

// Top-left corners of the 48x48 lock markers, one per territory.
std::array<MapPoint, kTerritoryCount> LockCorners();

struct TerritoryBorder {
  int first = 0, second = 0;  // the two territories it separates
  MapLine line;
};

struct TerritoryShapes {
  MapLine land;                                     // closed coastline and frontier
  std::array<MapLine, kTerritoryCount> regions;     // closed outlines
  std::vector<TerritoryBorder> borders;             // shared inner borders
};

TerritoryShapes BuildTerritoryShapes();

// The smooth displacement that makes straight lines look drawn by hand.
MapPoint Wobble(MapPoint p);
// SVG path data for a line, closed with "Z" when asked.
std::string MapPathData(const MapLine& line, bool closed);

}  // namespace GameData::SceneKit
