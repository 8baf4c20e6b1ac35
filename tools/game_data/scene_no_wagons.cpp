// The journey is lost: an empty trail in a wintry dusk, a broken wheel half
// under the snow and a lone crow on its rim. Twenty slow frames loop: snow
// drifts down, the wind combs the dry grass and the crow turns its head.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/game_data/scene_motifs.h"
#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_scenes.h"
#include "tools/game_data/scene_svg.h"
#include "tools/game_data/svg_render.h"

namespace GameData::SceneKit {

namespace {

constexpr int kWidth = 400, kHeight = 260, kCols = 5, kRows = 4, kFrames = kCols * kRows;
constexpr double kPi = std::numbers::pi;

constexpr const char* kDuskDefs =
    "<linearGradient id='duskSky' x1='0' x2='0' y1='0' y2='1'>"
    "<stop offset='0' stop-color='#5e5c7c'/><stop offset='0.32' stop-color='#9a8aa6'/>"
    "<stop offset='0.5' stop-color='#d8b4b0'/><stop offset='0.6' stop-color='#f0cfae'/></linearGradient>"
    "<radialGradient id='lastLight' cx='0.5' cy='0.5' r='0.5'><stop offset='0' stop-color='#fbe0b8' stop-opacity='0.8'/>"
    "<stop offset='1' stop-color='#fbe0b8' stop-opacity='0'/></radialGradient>"
    "<linearGradient id='duskSnow' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#cfc8d8'/>"
    "<stop offset='1' stop-color='#ece8f0'/></linearGradient>";

// Sky, hills, snowfield, the empty trail, a bare tree and fence posts.
std::string Backdrop() {
  std::string out = "<rect width='400' height='260' fill='url(#duskSky)'/>";
  out += "<ellipse cx='70' cy='150' rx='150' ry='60' fill='url(#lastLight)'/>";
  out += "<circle cx='318' cy='42' r='1.6' fill='#fff6e0'/><circle cx='318' cy='42' r='4' fill='#fff6e0' opacity='0.25'/>";
  out += "<path d='M0 136 C50 120 100 126 150 132 C200 138 240 118 290 122 C340 126 370 118 400 124 V170 H0 Z' "
         "fill='#a6a2bc'/>"
         "<path d='M0 136 C50 120 100 126 150 132 C130 130 60 126 0 140 Z' fill='#e6cfc4' opacity='0.7'/>"
         "<path d='M0 152 C60 142 130 150 200 146 C270 142 330 150 400 144 V260 H0 Z' fill='url(#duskSnow)'/>";
  // Two ruts leave the viewer and fade towards the horizon, drifted over in places.
  out += "<path d='M236 262 C246 228 262 196 252 174 C246 160 238 154 236 149' fill='none' stroke='#a89eb4' "
         "stroke-width='5' stroke-linecap='round'/>"
         "<path d='M312 262 C300 226 286 196 276 176 C268 162 256 154 244 149' fill='none' stroke='#a89eb4' "
         "stroke-width='5' stroke-linecap='round'/>"
         "<path d='M240 246 C246 226 254 206 254 188 M306 244 C298 226 290 208 282 190' fill='none' stroke='#7e6a64' "
         "stroke-width='2' stroke-linecap='round' stroke-dasharray='12 7 4 14 18 9' opacity='0.7'/>"
         "<path d='M228 226 C250 218 280 220 300 214 C280 224 250 226 228 226 Z' fill='#ece8f0'/>"
         "<path d='M242 186 C256 182 272 184 284 180 C272 188 256 188 242 186 Z' fill='#ece8f0'/>";
  // Footprints walk on up the trail: whoever travelled here went on.
  for (int k = 0; k < 12; ++k) {
    const double t = k / 12.0;
    const double x = 268 + 4 * std::sin(t * 7.0) - t * 8, y = 252 - t * 92;
    const double size = 2.2 * (1.0 - 0.6 * t);
    out += SvgF("<ellipse cx='{}' cy='{}' rx='{}' ry='{}' fill='#b8b0c8'/>", x + (k % 2 == 0 ? -size * 1.6 : size * 1.6),
                y, size * 0.7, size);
  }
  // A leafless tree and leaning fence posts on the right.
  out += "<g stroke='#3e3440' stroke-linecap='round' fill='none'>"
         "<path d='M356 200 C354 170 358 140 352 110' stroke-width='5'/>"
         "<path d='M354 150 C344 140 336 136 326 124 M355 132 C366 122 372 110 380 100 M352 118 C348 106 342 98 336 90 "
         "M356 170 C366 162 376 160 388 150 M353 110 C356 98 356 90 360 80' stroke-width='2.4'/>"
         "<path d='M331 130 l-8 -2 M374 110 l6 -8 M340 96 l-8 -4 M383 152 l8 0 M358 86 l4 -8' stroke-width='1.2'/></g>"
         "<path d='M346 202 C352 196 362 196 368 202 Z' fill='#ece8f0'/>";
  out += "<g stroke='#4a3a34' stroke-width='3' stroke-linecap='round'><path d='M168 176 l-2 -20'/>"
         "<path d='M196 174 l1 -19'/><path d='M140 180 l-3 -18'/></g>"
         "<path d='M139 164 C150 168 160 166 167 160 C178 166 188 164 197 158' fill='none' stroke='#6a5a50' "
         "stroke-width='1'/>"
         "<g fill='#f4f0f6'><path d='M164 156 h5 l-1 -2 h-3 Z'/><path d='M194 155 h5 l-1 -2 h-3 Z'/></g>";
  return out;
}

// The broken wheel: cracked rim, snapped spokes, half sunk in a drift.
std::string Wheel() {
  std::string out = "<g transform='translate(94 192) rotate(-14)'>";
  // Spokes: whole, snapped short, or gone.
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6 + 0.2;
    const double reach = (k == 2 || k == 7) ? 17.0 : (k == 4 ? 0.0 : 36.0);
    if (reach == 0.0) continue;
    const double x = std::cos(a) * reach, y = std::sin(a) * reach;
    out += SvgF("<path d='M{} {} L{} {}' stroke='#3e2a1c' stroke-width='5' stroke-linecap='round'/>"
                "<path d='M{} {} L{} {}' stroke='#8a6a4a' stroke-width='2.6' stroke-linecap='round'/>",
                std::cos(a) * 6, std::sin(a) * 6, x, y, std::cos(a) * 6, std::sin(a) * 6, x, y);
    if (reach < 20) {
      out += SvgF("<path d='M{} {} l{} {} l{} {}' stroke='#3e2a1c' stroke-width='1.2' fill='none'/>", x, y,
                  std::cos(a + 0.9) * 2.5, std::sin(a + 0.9) * 2.5, std::cos(a - 0.6) * 2.5, std::sin(a - 0.6) * 2.5);
    }
  }
  // The rim, broken open at the upper right; an iron tyre round the outside.
  out += "<path d='M36 -16 A39 39 0 1 1 18 -35' fill='none' stroke='#3e2a1c' stroke-width='10'/>"
         "<path d='M36 -16 A39 39 0 1 1 18 -35' fill='none' stroke='#7a5a3e' stroke-width='6.5'/>"
         "<path d='M-30 -22 A36 36 0 0 1 6 -37' fill='none' stroke='#a0805c' stroke-width='2' stroke-linecap='round'/>"
         "<path d='M38 -14 A42 42 0 1 1 16 -39' fill='none' stroke='#4a4652' stroke-width='2.4'/>"
         "<path d='M36 -16 l5 -3 l-2 -3 M18 -35 l4 1 l-1 4' fill='none' stroke='#3e2a1c' stroke-width='1.6'/>";
  out += "<circle r='8' fill='#6a4a30' stroke='#3e2a1c' stroke-width='2.2'/><circle r='3' fill='#2e2420'/>"
         "<path d='M-5 -4 A6.5 6.5 0 0 1 1 -7' stroke='#a0805c' stroke-width='1.4' fill='none'/>";
  out += "</g>";
  // The drift that swallows its lower half, with a warm rim of last light.
  out += "<path d='M0 206 C20 196 50 200 80 204 C110 198 140 204 164 218 C180 228 200 240 214 262 H0 Z' fill='#ece8f0'/>"
         "<path d='M0 206 C20 196 50 200 80 204 C110 198 140 204 164 218' fill='none' stroke='#f8e6d8' "
         "stroke-width='2' stroke-linecap='round'/>"
         "<path d='M40 232 C80 226 120 230 160 240 C120 238 80 236 40 240 Z' fill='#d6d0e0'/>"
         "<path d='M52 154 C58 150 68 150 72 153 C66 153 58 154 52 154 Z' fill='#f4f0f6'/>";
  return out;
}

// Which way the crow looks: holds left, turns, holds right, turns back.
double CrowFacing(int frame) {
  const double t = static_cast<double>(frame) / kFrames;  // 0..1
  auto ease = [](double u) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(u, 0.0, 1.0)); };
  if (t < 0.25) return -1.0;
  if (t < 0.5) return -1.0 + 2.0 * ease((t - 0.25) / 0.2);
  if (t < 0.75) return 1.0;
  return 1.0 - 2.0 * ease((t - 0.75) / 0.2);
}

// The crow perched on the rim; its head turns by `facing` -1 (left) .. 1 (right).
std::string Crow(double facing) {
  std::string out = "<g transform='translate(66 150)'>";
  out += "<path d='M-2 0 l-1.5 4 M2 0 l1.5 4' stroke='#2a2630' stroke-width='1.4' stroke-linecap='round'/>"
         "<path d='M-10 -6 C-9 -13 0 -15 6 -11 C10 -8 10 -3 6 0 C1 3 -6 2 -10 -2 L-19 2 L-18 -2 L-11 -5 Z' "
         "fill='#2c2a36' stroke='#16141c' stroke-width='1' stroke-linejoin='round'/>"
         "<path d='M-6 -10 C-2 -12 3 -12 5 -10' fill='none' stroke='#5a5870' stroke-width='1.3' stroke-linecap='round'/>"
         "<path d='M-8 -4 C-4 -3 1 -4 4 -7' fill='none' stroke='#3e3c4c' stroke-width='1'/>";
  // Head: the skull stays put; the beak swings round and foreshortens as it turns.
  const double hx = 4, hy = -15, side = std::abs(facing);
  const double dir = facing < 0 ? -1.0 : 1.0;
  out += SvgF("<circle cx='{}' cy='{}' r='5' fill='#2c2a36' stroke='#16141c' stroke-width='1'/>", hx, hy);
  out += SvgF("<path d='M{} {} C{} {} {} {} {} {}' fill='none' stroke='#5a5870' stroke-width='1.1' stroke-linecap='round'/>",
              hx - 3.2, hy - 1.5, hx - 2.7, hy - 4.2, hx, hy - 5.1, hx + 2.1, hy - 4.5);
  const double baseX = hx + dir * 3.6 * side, tipX = hx + dir * (3.6 + 6.0) * side;
  out += SvgF("<path d='M{} {} L{} {} L{} {} Z' fill='#6a6674' stroke='#16141c' stroke-width='0.8' "
              "stroke-linejoin='round'/>",
              baseX, hy - 1.8 + (1 - side) * 0.6, tipX, hy + 0.6 + (1 - side) * 3.6, baseX, hy + 1.8);
  out += SvgF("<circle cx='{}' cy='{}' r='1.05' fill='#e8e0d0'/>", hx + 2.0 * facing, hy - 1.2);
  out += "</g>";
  return out;
}

std::string Grass(double phase) {
  const struct {
    double x, y, h;
  } tufts[] = {{22, 214, 15}, {136, 214, 13}, {172, 232, 16}, {206, 196, 11}, {300, 200, 12},
               {330, 232, 17}, {378, 214, 13}, {266, 170, 8}, {118, 178, 9}, {30, 246, 18}};
  std::string out;
  int seed = 0;
  for (const auto& t : tufts) {
    // A gust travels left to right, so neighbouring tufts bend one after another.
    const double lean = 3.5 + 3.0 * Wave(phase, 2, t.x / 400.0) + 1.5 * Wave(phase, 1, t.x / 200.0);
    out += GrassTuft(t.x, t.y, t.h, lean * t.h / 15.0, "#8a6a3a", ++seed);
    out += GrassTuft(t.x + 3, t.y + 1, t.h * 0.8, lean * 0.9 * t.h / 15.0, "#c4a060", seed + 40);
  }
  return out;
}

}  // namespace

Picture DrawNoWagonsStrip(const std::string& library) {
  const std::string defs = library + kDuskDefs;
  Picture backdrop = RenderSvg(SvgDocument(kWidth, kHeight, defs, Backdrop() + Wheel()), kWidth, kHeight, "no wagons");
  PaperGrain(backdrop, 0.04, 9);
  Vignette(backdrop, 0.5, HexColor(0x3e3448));
  const SnowLayer layers[] = {
      {.tileWidth = 100, .tileHeight = 65, .flakes = 10, .radius = 1.0, .driftTiles = 1, .wobble = 3.0,
       .color = HexColor(0xf8f4fa, 200), .seed = 11},
      {.tileWidth = 200, .tileHeight = 130, .flakes = 14, .radius = 1.9, .driftTiles = 1, .wobble = 5.0,
       .color = HexColor(0xffffff, 225), .seed = 12},
  };
  std::vector<Picture> frames;
  for (int f = 0; f < kFrames; ++f) {
    const double phase = static_cast<double>(f) / kFrames;
    Picture frame = backdrop;
    DrawOver(frame, RenderSvg(SvgDocument(kWidth, kHeight, defs, Grass(phase) + Crow(CrowFacing(f))), kWidth, kHeight,
                              "no wagons"),
             0, 0);
    for (const SnowLayer& layer : layers) DrawSnow(frame, layer, phase);
    frames.push_back(std::move(frame));
  }
  return MakeStrip(frames, kCols, kRows);
}

}  // namespace GameData::SceneKit
