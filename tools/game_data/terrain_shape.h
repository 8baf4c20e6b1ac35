// The eighteen terrain piece shapes: which sides of a tile join more of the
// same terrain, the soft wobbling edge toward plains on the other sides, and
// decorations scattered on a grid that repeats every tile so that trees,
// peaks and reeds continue across joining edges.
#pragma once

#include <cstdint>
#include <vector>

namespace GameData::Terrain {

inline constexpr int kShapeCount = 18;

struct Joins {
  bool north = false, east = false, south = false, west = false;
};
Joins JoinsOf(int shape);

// How a terrain meets plains: distance of its edge from the tile side, the
// rounding of convex corners, the wobble of the line and a finer grain.
struct EdgeStyle {
  double margin = 5.0;
  double radius = 10.0;
  double wobble = 2.0;
  double grain = 1.0;
  std::uint32_t seed = 1;
  // The field never comes closer than this to a side facing plains, so the
  // terrain's soft border (shore, feathering) stays clear of that side.
  double clearance = 3.0;
};

// Signed distance (pixels) from the terrain's edge, negative inside the
// terrain. Defined beyond the tile as well: on a joining side the field goes
// on as the neighbour sees it, which is what keeps joins seamless.
double EdgeDistance(const EdgeStyle& style, Joins joins, double x, double y);

// How far a decoration reaches from its anchor in each direction.
struct Extent {
  double left = 4, up = 4, right = 4, down = 4;
};

struct ScatterStyle {
  int spacing = 8;  // grid step; divides the tile side
  double jitter = 2.0;
  Extent reach;
  std::uint32_t seed = 1;
  bool stagger = false;  // shift odd rows by half a step
  double shiftY = 0.0;    // moves the whole grid down
};

struct Anchor {
  double x = 0, y = 0;
  double size = 0;   // 0..1, free per decoration
  double tint = 0;   // 0..1
  double extra = 0;  // 0..1
  bool interior = false;  // wholly inside its own tile, varies per shape
  // Distance to each tile side that faces plains (large toward joining
  // sides): a decoration shrinks to fit so it never crosses into plains.
  Extent room;
};

// The largest scale (at most 1, at least one half) at which a decoration
// of the given reach fits the anchor's room.
double FitScale(const Anchor& anchor, const Extent& reach);

// Every anchor whose decoration can touch the tile of this shape and whose
// point lies at least `inset` inside the terrain, sorted back to front.
// Anchors with too little room toward a plains side (the decoration would
// have to shrink below half its `reach`) are left out.
std::vector<Anchor> ScatterInside(const ScatterStyle& scatter, const EdgeStyle& edge, int shape, double inset);

}  // namespace GameData::Terrain
