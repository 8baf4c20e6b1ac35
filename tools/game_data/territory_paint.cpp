// Territory overlays: one region in soft watercolour with pigment gathered
// at its rim, or (when hovered) brighter with a glowing gold edge.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_svg.h"
#include "tools/game_data/svg_render.h"
#include "tools/game_data/territory_map.h"

namespace GameData::SceneKit {

namespace {

// One earthy hue per territory, ordered so neighbours never look alike.
constexpr std::array<std::uint32_t, kTerritoryCount> kHues = {
    0xc0683e,  // 0 terracotta
    0x9fae7e,  // 1 sage
    0xd89a30,  // 2 amber
    0x6a80a0,  // 3 slate blue
    0x4f8f88,  // 4 teal
    0xd8bf7a,  // 5 wheat
    0x8a5a7a,  // 6 plum
    0xc99a3a,  // 7 ochre
    0xb4552e,  // 8 rust
    0x6f8a3e,  // 9 moss
    0xd4b48a,  // 10 sand
    0x8a8a3a,  // 11 olive
};

// Chamfer distance (in pixels) from every pixel where `inside` holds to the
// nearest pixel where it does not; capped, since only the rim matters.
std::vector<float> DistanceTo(const std::vector<bool>& inside, int w, int h) {
  constexpr float kFar = 1000.0f, kStraight = 1.0f, kDiagonal = 1.4142f;
  std::vector<float> d(inside.size());
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = inside[i] ? kFar : 0.0f;
  auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y) * w + x]; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float& v = at(x, y);
      if (v == 0.0f) continue;
      if (x > 0) v = std::min(v, at(x - 1, y) + kStraight);
      if (y > 0) v = std::min(v, at(x, y - 1) + kStraight);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + kDiagonal);
      if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + kDiagonal);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = w - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (v == 0.0f) continue;
      if (x + 1 < w) v = std::min(v, at(x + 1, y) + kStraight);
      if (y + 1 < h) v = std::min(v, at(x, y + 1) + kStraight);
      if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + kDiagonal);
      if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + kDiagonal);
    }
  }
  return d;
}

// The glow of a hovered territory spreads this far over its neighbours.
constexpr float kGlowReach = 14.0f;

// The back button's corner and the text area belong to the game.
bool InGameArea(int x, int y) {
  const bool button = x >= 628 && x < 748 && y >= 64 && y < 104;
  const bool text = x >= 96 && x < 712 && y >= 470 && y < 566;
  return button || text;
}

Picture RegionMask(const TerritoryShapes& shapes, int index) {
  const std::string body =
      SvgF("<path d='{}' fill='#ffffff'/>", MapPathData(shapes.regions[static_cast<std::size_t>(index)], true));
  return RenderSvg(SvgDocument(kTerritoryScreenWidth, kTerritoryScreenHeight, "", body), kTerritoryScreenWidth,
                   kTerritoryScreenHeight, "territory mask");
}

Rgba Over(Rgba below, Rgba above) {
  const double sa = above.a / 255.0, da = below.a / 255.0;
  const double oa = sa + da * (1.0 - sa);
  if (oa <= 0.0) return {0, 0, 0, 0};
  auto mix = [&](int s, int d) { return static_cast<int>(std::lround((s * sa + d * da * (1.0 - sa)) / oa)); };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), static_cast<int>(std::lround(oa * 255))};
}

// Watercolour: uneven pigment with granulation, darker where it dried at the rim.
Rgba Watercolour(Rgba hue, double cover, double inward, double x, double y, int seed) {
  const double wash = Fractal(x / 46.0, y / 46.0, seed, 3);
  const double grain = Hash01(static_cast<int>(x), static_cast<int>(y), seed + 3);
  const double rim = std::exp(-inward / 2.2);
  const double pooled = std::exp(-inward / 9.0);
  Rgba c = Mix(hue, HexColor(0x3b2414), 0.42 * rim + 0.12 * pooled + 0.05 * grain);
  c = Mix(c, HexColor(0xf3e3c0), 0.22 * std::clamp(wash - 0.45, 0.0, 1.0));
  c.a = static_cast<int>(255 * cover * std::clamp(0.44 + 0.26 * (wash - 0.5) + 0.45 * rim + 0.1 * pooled, 0.0, 0.95));
  return c;
}

Rgba Saturated(Rgba c, double amount) {
  const double grey = (c.r + c.g + c.b) / 3.0;
  auto push = [&](int v) { return static_cast<int>(std::lround(v + (v - grey) * amount)); };
  return {push(c.r), push(c.g), push(c.b), c.a};
}

// Hovered: lighter, fuller paint with a gold edge that glows outwards.
Rgba Highlight(Rgba hue, double cover, double inward, double outward, double x, double y, int seed) {
  Rgba paint{0, 0, 0, 0};
  if (cover > 0.0) {
    const double wash = Fractal(x / 46.0, y / 46.0, seed, 3);
    paint = Saturated(Mix(hue, HexColor(0xfff6d8), 0.36 + 0.12 * wash), 0.55);
    paint.a = static_cast<int>(255 * cover * (0.6 + 0.12 * (wash - 0.5)));
    Rgba band = HexColor(0xffd020);
    band.a = static_cast<int>(255 * cover * 0.85 * std::exp(-inward / 3.5));
    paint = Over(paint, band);
    Rgba line = HexColor(0xb07810);
    line.a = static_cast<int>(255 * cover * 0.9 * std::exp(-inward / 0.9));
    paint = Over(paint, line);
  }
  Rgba glow = HexColor(0xffd020);
  glow.a = static_cast<int>(255 * (1.0 - cover) * 0.75 * std::exp(-outward / 4.0));
  return Over(glow, paint);
}

}  // namespace

Picture DrawTerritoryPaint(const TerritoryShapes& shapes, int index, bool lit) {
  const int w = kTerritoryScreenWidth, h = kTerritoryScreenHeight;
  const Picture mask = RegionMask(shapes, index);
  std::vector<bool> inside(mask.pixels.size()), outside(mask.pixels.size());
  for (std::size_t i = 0; i < mask.pixels.size(); ++i) {
    inside[i] = (mask.pixels[i] >> 24) >= 128;
    outside[i] = !inside[i];
  }
  const std::vector<float> inward = DistanceTo(inside, w, h);
  const std::vector<float> outward = DistanceTo(outside, w, h);
  const Rgba hue = HexColor(kHues[static_cast<std::size_t>(index)]);
  const int seed = 100 + index * 17;
  Picture pic = MakePicture(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      const double cover = (mask.pixels[i] >> 24) / 255.0;
      if (!lit && cover <= 0.0) continue;
      if (lit && cover <= 0.0 && outward[i] > kGlowReach) continue;
      if (InGameArea(x, y)) continue;
      const Rgba c = lit ? Highlight(hue, cover, inward[i], outward[i], x, y, seed)
                         : Watercolour(hue, cover, inward[i], x, y, seed);
      pic.pixels[i] = Pack(c);
    }
  }
  return pic;
}

}  // namespace GameData::SceneKit
