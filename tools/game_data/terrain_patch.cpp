// Terrain pieces over plains: depth field and ground laying.
#include "tools/game_data/terrain_patch.h"

#include <cmath>

#include "tools/game_data/terrain_ground.h"

namespace GameData::Terrain {

// Caches minus the edge distance at every pixel centre, so positive means inside the terrain; At
// only reads this array and never calls EdgeDistance again.
DepthField::DepthField(const EdgeStyle& style, int shape) : style_(style), joins_(JoinsOf(shape)) {
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) depth_[Index(x, y)] = -EdgeDistance(style_, joins_, x + 0.5, y + 0.5);
  }
}

Point DepthField::Outward(int x, int y) const {
  // Sampled off the grid so the direction is exact at tile borders too.
  const double px = x + 0.5, py = y + 0.5;
  // Central differences over 1.5 pixels; the edge distance grows outward, so its normalised
  // gradient points toward the plains. A near-zero gradient returns the zero vector.
  const double gx = EdgeDistance(style_, joins_, px + 0.75, py) - EdgeDistance(style_, joins_, px - 0.75, py);
  const double gy = EdgeDistance(style_, joins_, px, py + 0.75) - EdgeDistance(style_, joins_, px, py - 0.75);
  const double len = std::hypot(gx, gy);
  if (len < 1e-6) return {};
  return {gx / len, gy / len};
}

double Coverage(double depth, double feather) { return SmoothStep(-feather, feather, depth); }

Canvas LayGround(const DepthField& field, const GroundFn& ground, double feather) {
  // Plains picture 0 is the base, so pixels whose coverage is zero keep the plains, and partial
  // coverage blends the ground over them.
  Canvas canvas = PlainsCell(0);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double depth = field.At(x, y);
      const double cover = Coverage(depth, feather);
      if (cover <= 0.0) continue;
      canvas.Blend(x, y, ground(x, y, depth), cover);
    }
  }
  return canvas;
}

}  // namespace GameData::Terrain
