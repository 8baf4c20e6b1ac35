// The parchment map of the West behind the territories, its title overlay
// and the lock markers.
#include "tools/game_data/territory_map.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_svg.h"
#include "tools/game_data/svg_render.h"

namespace GameData::SceneKit {

namespace {

// Axis-aligned rectangle in screen pixels. Contains grows it by `margin` on every side and uses
// strict comparisons, so for a box spanning 0..48 with margin 6, x = -6 counts as outside and x =
// -5.9 as inside.
struct Box {
  double x0, y0, x1, y1;
  bool Contains(double x, double y, double margin) const {
    return x > x0 - margin && x < x1 + margin && y > y0 - margin && y < y1 + margin;
  }
};

// Places that must stay clear of map ornaments: the locks, the title, the
// back button and the text area.
std::vector<Box> KeepClear() {
  // Each lock gets a 48x48 box from its top-left corner. The title, back-button and text-area
  // rectangles follow; the button and text numbers also appear in CheckLayout and InGameArea, so
  // moving either area means changing all three places.
  std::vector<Box> boxes;
  for (const MapPoint p : LockCorners()) boxes.push_back({p.x, p.y, p.x + kLockSize, p.y + kLockSize});
  boxes.push_back({290, 16, 510, 66});
  boxes.push_back({628, 64, 748, 104});
  boxes.push_back({96, 470, 712, 566});
  return boxes;
}

// True only when the point lies outside every box after each box is grown by `margin`. An empty
// box list always gives true.
bool IsClear(const std::vector<Box>& boxes, double x, double y, double margin) {
  return std::none_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.Contains(x, y, margin); });
}

// A smooth curve through the points (Catmull-Rom), bent by the map wobble.
MapLine Curve(const std::vector<MapPoint>& points) {
  // Catmull-Rom through the points, with the end points repeated as their own outer neighbours.
  // Each span is sampled 8 times at t = 0, 1/8 … 7/8, so n points give 8(n−1)+1 samples; the
  // six-point Columbia gives 41. Every sample goes through Wobble, so rivers and ranges bend with
  // the same displacement as the territory borders.
  MapLine out;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const MapPoint p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
    const MapPoint p3 = points[std::min(i + 2, points.size() - 1)];
    for (int k = 0; k < 8; ++k) {
      const double t = k / 8.0, t2 = t * t, t3 = t2 * t;
      // At t = 0 this reduces to b, so the curve passes exactly through every input point.
      auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back(Wobble({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)}));
    }
  }
  // t never reaches 1 inside the loop, so the last input point is added here.
  out.push_back(Wobble(points.back()));
  return out;
}

// Rivers from the divide to the sea or the frontier, drawn in a few
// widening strokes so they taper from the source.
std::string Rivers() {
  const std::vector<std::vector<MapPoint>> rivers = {
      {{304, 132}, {290, 104}, {246, 94}, {196, 98}, {150, 90}, {104, 94}},                      // Columbia
      {{350, 92}, {384, 124}, {418, 172}, {492, 190}, {560, 212}, {620, 224}, {690, 236}, {708, 282}, {724, 330}},
      {{384, 300}, {452, 302}, {512, 312}, {562, 322}, {610, 330}, {660, 326}, {712, 322}},      // Platte
      {{376, 300}, {336, 298}, {298, 304}, {266, 330}, {252, 382}, {244, 424}, {252, 452}},      // Colorado
      {{458, 298}, {462, 350}, {470, 402}, {498, 452}},                                          // Rio Grande
  };
  std::string out;
  for (const auto& river : rivers) {
    const MapLine line = Curve(river);
    const std::size_t n = line.size();
    // Three strokes over growing tails make the river widen downstream.
    for (int part = 0; part < 3; ++part) {
      // Tails start at n·part/3, so for 41 samples they start at 0, 13 and 27, with widths 1.1,
      // 1.8 and 2.5. The downstream end is covered by all three strokes, and the widest is drawn
      // last.
      const MapLine tail(line.begin() + static_cast<std::ptrdiff_t>(n * part / 3), line.end());
      out += SvgF("<path d='{}' fill='none' stroke='#4f86a8' stroke-width='{}' stroke-linecap='round' "
                  "stroke-linejoin='round' opacity='0.85'/>",
                  MapPathData(tail, false), 1.1 + part * 0.7);
    }
  }
  return out;
}

// One craggy peak: parchment-lit left face, hatched shadow on the right, ink outline.
std::string Peak(double x, double y, double w, double h, int seed) {
  // Shifts the apex sideways by (Hash01 − 0.5)·0.2·w, so peaks with different seeds lean
  // differently while each seed always gives the same peak.
  const double lean = (Hash01(seed, 1, 31) - 0.5) * w * 0.2;
  const double ax = x + lean, ay = y - h;
  const double lx = x - w / 2, rx = x + w / 2;
  // A shoulder on the right slope keeps the peaks from looking like tents.
  const double s1x = ax + (rx - ax) * 0.32, s1y = ay + h * 0.3;
  const double s2x = ax + (rx - ax) * 0.45, s2y = ay + h * 0.36;
  // Goes from the left foot on a quadratic curve up to the apex, then down through the two
  // shoulder points to the right foot. It is filled with Z but stroked open, so the base gets no
  // ink line.
  const std::string outline = SvgF("M{} {} Q{} {} {} {} L{} {} L{} {} L{} {}", lx, y, lx + (ax - lx) * 0.55,
                                   y - h * 0.62, ax, ay, s1x, s1y, s2x, s2y, rx, y);
  std::string out = SvgF("<path d='{} Z' fill='#eedfb8'/>", outline);
  // The shadow covers the right face: apex, shoulders and right foot, back along the base to x +
  // 0.06w, then curved up to the apex.
  out += SvgF("<path d='M{} {} L{} {} L{} {} L{} {} L{} {} Q{} {} {} {} Z' fill='#9c8a6a' opacity='0.85'/>", ax, ay,
              s1x, s1y, s2x, s2y, rx, y, x + w * 0.06, y, ax + w * 0.12, y - h * 0.45, ax, ay);
  // Hatch strokes start at t = 0.45, 0.62 and 0.79 along the apex-to-right-foot slope. Each one
  // runs down and to the left into the shadow.
  for (int k = 0; k < 3; ++k) {
    const double t = 0.45 + k * 0.17;
    const double hx = ax + (rx - ax) * t, hy = ay + (y - ay) * t;
    out += SvgF("<path d='M{} {} l{} {}' stroke='#4a2c14' stroke-width='0.75' opacity='0.55'/>", hx - 1.5, hy + 1,
                -w * 0.12, h * 0.2);
  }
  out += SvgF("<path d='{}' fill='none' stroke='#3b2414' stroke-width='1.25' stroke-linejoin='round' "
              "stroke-linecap='round'/>",
              outline);
  return out;
}

// A peak placed on the map: (x, y) is the centre of its base line, w and h its size, and seed
// drives its lean.
struct PeakPlace {
  double x, y, w, h;
  int seed;
};

// Rectangle overlap test with strict edges and no margin. A peak box that only touches a
// keep-clear box still counts as clear.
bool BoxIsClear(const std::vector<Box>& boxes, double x0, double y0, double x1, double y1) {
  return std::none_of(boxes.begin(), boxes.end(),
                      [&](const Box& b) { return x0 < b.x1 && x1 > b.x0 && y0 < b.y1 && y1 > b.y0; });
}

// Mountain ranges: peaks massed along a spine, drawn from the back row to the
// front, skipping any that would hide a lock, the title or the text.
std::string Mountains(const std::vector<Box>& clear) {
  const std::vector<std::vector<MapPoint>> ranges = {
      {{330, 84}, {346, 128}, {360, 170}, {372, 210}, {372, 262}, {380, 296}, {360, 330}, {372, 380}, {410, 420}},  // Rockies
      {{134, 100}, {142, 150}, {150, 196}, {178, 280}, {196, 330}, {210, 380}},                                     // Sierra
      {{250, 282}, {290, 292}},  // Wasatch
      {{520, 100}, {572, 112}},  // Black Hills
  };
  std::vector<PeakPlace> peaks;
  int seed = 0;
  for (const auto& spine : ranges) {
    // A peak is placed each time the length walked along the wobbled spine reaches 8.5 px, after
    // which the count restarts. The seed keeps counting across all ranges, so no two peaks share
    // one.
    const MapLine line = Curve(spine);
    double walked = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
      walked += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
      if (walked < 8.5) continue;
      walked = 0.0;
      ++seed;
      // Odd seeds sit to the right of the spine and even seeds to the left, 4 to 9 px off it. The
      // base is pushed 7 to 11 px below the spine.
      const int side = seed % 2 == 0 ? -1 : 1;
      const double w = 15 + 8 * Hash01(seed, 0, 9), h = 11 + 9 * Hash01(seed, 0, 10);
      const double x = line[i].x + side * (4 + 5 * Hash01(seed, 0, 7));
      const double y = line[i].y + 7 + 4 * Hash01(seed, 0, 8);
      // The tested box spans the full peak plus one pixel below its base. A peak that would touch
      // a lock, the title, the button or the text is dropped, not moved.
      if (BoxIsClear(clear, x - w / 2, y - h, x + w / 2, y + 1)) peaks.push_back({x, y, w, h, seed});
    }
  }
  // Peaks lower on the screen are painted later, so nearer peaks overlap the ones behind them. A
  // stable sort keeps spine order for equal y.
  std::stable_sort(peaks.begin(), peaks.end(), [](const PeakPlace& a, const PeakPlace& b) { return a.y < b.y; });
  std::string out;
  for (const PeakPlace& p : peaks) out += Peak(p.x, p.y, p.w, p.h, p.seed);
  return out;
}

// Little ink pines in the north-west, grass tufts on the plains, dots in the desert.
std::string Scatter(const std::vector<Box>& clear) {
  std::string out;
  // 260 hashed candidate positions, each kept at least 6 px from every keep-clear box. The
  // position picks the mark: pines in the north-west box, grass east of x = 470 for about 55% of
  // candidates there, and dust dots in the south-centre. Candidates matching none of these draw
  // nothing.
  for (int i = 0; i < 260; ++i) {
    const double x = 110 + 600 * Hash01(i, 0, 77), y = 86 + 350 * Hash01(i, 1, 77);
    if (!IsClear(clear, x, y, 6)) continue;
    if (x < 300 && y < 210 && x > 125) {
      out += SvgF("<path d='M{} {} l-4 7 h8 Z' fill='#7d9a45' stroke='#3d4f20' stroke-width='0.8' "
                  "stroke-linejoin='round'/><path d='M{} {} v2.5' stroke='#4a2c14' stroke-width='1'/>",
                  x, y - 7, x, y);
    } else if (x > 470 && y < 440 && Hash01(i, 2, 77) < 0.55) {
      out += SvgF("<path d='M{} {} q1 -4 2 -5 M{} {} q0 -4 0 -6 M{} {} q-1 -4 -2 -5' stroke='#7d8a45' "
                  "stroke-width='0.8' fill='none' stroke-linecap='round'/>",
                  x, y, x + 1.5, y, x + 3, y);
    } else if (x > 200 && x < 470 && y > 340) {
      out += SvgF("<circle cx='{}' cy='{}' r='0.9' fill='#a8844c'/><circle cx='{}' cy='{}' r='0.7' fill='#a8844c'/>",
                  x, y, x + 4, y + 2);
    }
  }
  return out;
}

// Two nested border rectangles with a small diamond and gold dot centred on each outer corner.
std::string Frame() {
  std::string out =
      "<rect x='9' y='9' width='782' height='582' fill='none' stroke='#6b4220' stroke-width='3'/>"
      "<rect x='15.5' y='15.5' width='769' height='569' fill='none' stroke='#6b4220' stroke-width='1'/>";
  const MapPoint corners[] = {{12, 12}, {788, 12}, {12, 588}, {788, 588}};
  for (const MapPoint c : corners) {
    out += SvgF("<g transform='translate({} {})'><path d='M-7 0 L0 -7 L7 0 L0 7 Z' fill='#a8452e' stroke='#4a2c14' "
                "stroke-width='1.2'/><circle r='2' fill='#e0b040'/></g>",
                c.x, c.y);
  }
  return out;
}

// The title's baseline at y = 50 lies inside the title keep-clear box (290..510, 16..66), which
// keeps peaks and scatter off it.
std::string Labels() {
  return "<text transform='translate(58 268) rotate(-90)' text-anchor='middle' font-family='DejaVu Serif' "
         "font-style='italic' font-size='14' letter-spacing='4' fill='#3a6b8c' opacity='0.75'>PACIFIC OCEAN</text>"
         "<text x='612' y='170' text-anchor='middle' font-family='DejaVu Serif' font-style='italic' font-size='12' "
         "letter-spacing='3' fill='#6b4220' opacity='0.7'>GREAT PLAINS</text>"
         "<text x='400' y='50' text-anchor='middle' font-family='Roboto Slab' font-weight='bold' font-size='34' "
         "fill='#4a2c14'>Territories</text>";
}

}  // namespace

// Layers are painted back to front: parchment, masked sea with coast ripples, land fill, shore
// wash, rivers, scatter, mountains, dotted borders, coastline, labels, compass and frame. The land
// fill must come after the ripples so only their seaward halves stay visible.
Picture DrawTerritoryBack(const TerritoryShapes& shapes, const std::filesystem::path& symbols) {
  const std::vector<Box> clear = KeepClear();
  const std::string land = MapPathData(shapes.land, true);
  std::string defs = SvgLibraryDefs(symbols);
  // seaFade fades the sea tint from left to right. Each mask shows where its gradient is white:
  // seaRight fades out between x ≈ 148 and 256, and seaDown between y ≈ 414 and 493.
  defs +=
      "<linearGradient id='seaFade' x1='0' x2='1' y1='0' y2='0'>"
      "<stop offset='0' stop-color='#7fa8b4' stop-opacity='0.55'/>"
      "<stop offset='1' stop-color='#7fa8b4' stop-opacity='0'/></linearGradient>"
      "<linearGradient id='fadeRight' x1='0' x2='1' y1='0' y2='0'><stop offset='0.55' stop-color='#fff'/>"
      "<stop offset='1' stop-color='#000'/></linearGradient>"
      "<linearGradient id='fadeDown' x1='0' x2='0' y1='0' y2='1'><stop offset='0.7' stop-color='#fff'/>"
      "<stop offset='0.84' stop-color='#000'/></linearGradient>"
      "<mask id='seaRight'><rect x='16' y='16' width='240' height='568' fill='url(#fadeRight)'/></mask>"
      "<mask id='seaDown'><rect x='16' y='16' width='260' height='568' fill='url(#fadeDown)'/></mask>"
      "<clipPath id='onLand'><path d='" + land + "'/></clipPath>";
  std::string body = "<rect width='800' height='600' fill='#e9d5ac'/>";
  std::string sea = "<rect x='16' y='16' width='260' height='568' fill='url(#seaFade)'/>";
  // Engraved ripple lines following the coast: alternating wide strokes under the land.
  std::string ripples;
  // Strokes are drawn widest first, alternating blue and parchment. For k = 6 the stroke is 30 px
  // wide, blue, at 0.22 opacity; the opaque 25 px parchment stroke for k = 5 then covers its inner
  // part. This leaves a blue band from 12.5 to 15 px off the coast.
  for (int k = 6; k >= 1; --k) {
    ripples += SvgF("<path d='{}' fill='none' stroke='{}' stroke-width='{}' stroke-linejoin='round' opacity='{}'/>", land,
                    k % 2 == 0 ? "#5d8aa0" : "#dfd4b4", k * 5.0, k % 2 == 0 ? 0.22 + 0.05 * (6 - k) : 1.0);
  }
  body += "<g mask='url(#seaDown)'><g mask='url(#seaRight)'>" + sea + ripples + "</g></g>";
  body += SvgF("<path d='{}' fill='#f0e1bd'/>", land);
  // A soft wash inside the coast, as an old map shades its shores.
  body += SvgF("<g clip-path='url(#onLand)'><path d='{}' fill='none' stroke='#d9bd8a' stroke-width='10' "
               "opacity='0.45'/></g>",
               land);
  body += Rivers();
  body += Scatter(clear);
  body += Mountains(clear);
  // A 0.1 dash with round caps and a 2.3 width makes dots about 2.3 px across, spaced 5.3 px
  // apart. The borders are drawn before the coastline so their ends sit under it.
  for (const auto& border : shapes.borders) {
    body += SvgF("<path d='{}' fill='none' stroke='#3b2414' stroke-width='2.3' stroke-dasharray='0.1 5.2' "
                 "stroke-linecap='round' opacity='0.8'/>",
                 MapPathData(border.line, false));
  }
  body += SvgF("<path d='{}' fill='none' stroke='#3b2414' stroke-width='1.8' stroke-linejoin='round'/>", land);
  body += Labels();
  body += SvgUse("compass", 716, 491, 68, 72);
  body += Frame();
  // PaperGrain and Vignette act on the rendered pixels, so they also cover the frame and the
  // labels.
  Picture pic = RenderSvg(SvgDocument(800, 600, defs, body), 800, 600, "territory map");
  PaperGrain(pic, 0.09, 17);
  Vignette(pic, 0.35, HexColor(0x8a5a2b));
  return pic;
}

Picture DrawTerritoryTitleOverlay(const std::filesystem::path& symbols) {
  // Scrolled flourishes either side of the title and the help seal beside the text area.
  std::string body;
  // scale(side 1) about x = 400 mirrors the flourish set. The right copy spans x 504..596 and the
  // mirrored copy spans x 204..296.
  for (int side = -1; side <= 1; side += 2) {
    body += SvgF("<g transform='translate(400 38) scale({} 1)'>"
                 "<path d='M112 2 C130 -10 150 8 170 -2 C182 -8 190 2 184 8 C178 13 170 6 176 2' fill='none' "
                 "stroke='#6b4220' stroke-width='2' stroke-linecap='round'/>"
                 "<path d='M112 10 C140 16 160 12 196 14' fill='none' stroke='#6b4220' stroke-width='1.2' "
                 "stroke-linecap='round'/>"
                 "<path d='M104 6 l6 -5 l6 5 l-6 5 Z' fill='#a8452e' stroke='#4a2c14' stroke-width='1'/></g>",
                 side);
  }
  body += "<path d='M300 62 C350 70 450 70 500 62' fill='none' stroke='#6b4220' stroke-width='1.4' "
          "stroke-linecap='round'/><circle cx='400' cy='67.5' r='2.5' fill='#e0b040' stroke='#4a2c14' "
          "stroke-width='0.8'/>";
  // The seal sits at x 22..86, left of the text area, which starts at x = 96.
  body += SvgUse("questionSeal", 22, 482, 64, 64);
  return RenderSvg(SvgDocument(800, 600, SvgLibraryDefs(symbols), body), 800, 600, "territory title");
}

// Five 48 px cells at x = 0, 48, 96, 144 and 192 fill the 240x48 strip. In each cell a glow, where
// present, is drawn before the icon so the icon sits on top.
Picture DrawLockStrip(const std::filesystem::path& symbols) {
  // Cells: locked+hovered, unlocked+hovered, locked, unlocked, locked+attainable.
  const char* const cells[] = {
      "<use href='#warmGlow' x='0' y='0' width='48' height='48'/><use href='#padlockLit' x='0' y='0' width='48' height='48'/>",
      "<use href='#warmGlow' x='48' y='0' width='48' height='48'/><use href='#flagLit' x='48' y='0' width='48' height='48'/>",
      "<use href='#padlock' x='96' y='0' width='48' height='48'/>",
      "<use href='#flag' x='144' y='0' width='48' height='48'/>",
      "<use href='#goldGlow' x='192' y='0' width='48' height='48'/><use href='#padlock' x='192' y='0' width='48' height='48'/>",
  };
  std::string body;
  // Cells are concatenated in array order, so their order in the array is their left-to-right
  // order in the strip.
  for (const char* cell : cells) body += cell;
  return RenderSvg(SvgDocument(240, 48, SvgLibraryDefs(symbols), body), 240, 48, "locks");
}

}  // namespace GameData::SceneKit
