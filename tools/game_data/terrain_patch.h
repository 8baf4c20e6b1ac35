// Lays one terrain piece over the plains: the ground of the terrain where
// the edge field says so, feathered into picture 0 of the plains, and the
// field kept for the terrain's own shading and decorations.
#pragma once

#include <array>
#include <functional>

#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_paint.h"
#include "tools/game_data/terrain_shape.h"

namespace GameData::Terrain {

// Depth inside the terrain (minus the edge distance) at every pixel centre,
// with its gradient for edge lighting.
class DepthField {
 public:
  DepthField(const EdgeStyle& style, int shape);
  double At(int x, int y) const { return depth_[Index(x, y)]; }
  // Unit vector pointing out of the terrain toward plains (zero deep inside).
  Point Outward(int x, int y) const;

 private:
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y) * kTile + x; }
  const EdgeStyle style_;
  const Joins joins_;
  std::array<double, kTile * kTile> depth_{};
};

using GroundFn = std::function<Colour(int x, int y, double depth)>;

// Plains picture 0 with the terrain's ground over it: opaque where depth is
// above `feather`, transparent below minus `feather`.
Canvas LayGround(const DepthField& field, const GroundFn& ground, double feather = 0.8);

// How much a pixel at this depth belongs to the terrain (0..1).
double Coverage(double depth, double feather = 0.8);

}  // namespace GameData::Terrain
