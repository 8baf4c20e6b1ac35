// The arrival: the wagon train reaches its new home in a western valley at
// sunset. Five frames loop: the sun's glow breathes, chimney smoke curls,
// birds glide, the flag waves and the settlers cheer.
#include <cmath>
#include <vector>

#include "tools/game_data/scene_motifs.h"
#include "tools/game_data/noise.h"
#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_scenes.h"
#include "tools/game_data/scene_svg.h"
#include "tools/game_data/svg_render.h"

namespace GameData::SceneKit {

namespace {

// Five frames, each with the phase f / 5, drive every animated element.
constexpr int kWidth = 440, kHeight = 220, kFrames = 5;

// Gradients for the sky, sun, clouds, valley, river and ridge. They are referenced by id and
// appended after the symbol library.
constexpr const char* kSunsetDefs =
    "<linearGradient id='sunsetSky' x1='0' x2='0' y1='0' y2='1'>"
    "<stop offset='0' stop-color='#8c7aa0'/><stop offset='0.3' stop-color='#d9949a'/>"
    "<stop offset='0.5' stop-color='#f2b07a'/><stop offset='0.62' stop-color='#fbdca0'/></linearGradient>"
    "<radialGradient id='sunGlow'><stop offset='0' stop-color='#fff6c8' stop-opacity='0.95'/>"
    "<stop offset='0.35' stop-color='#ffd98a' stop-opacity='0.55'/>"
    "<stop offset='1' stop-color='#f6a86a' stop-opacity='0'/></radialGradient>"
    "<linearGradient id='cloud' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#b48aa0'/>"
    "<stop offset='1' stop-color='#fbc98e'/></linearGradient>"
    "<linearGradient id='valley' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#b3a456'/>"
    "<stop offset='0.45' stop-color='#8f9a42'/><stop offset='1' stop-color='#5f7034'/></linearGradient>"
    "<linearGradient id='riverGlow' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#fff0c0'/>"
    "<stop offset='0.18' stop-color='#f2c890'/><stop offset='0.45' stop-color='#8fb4c8'/>"
    "<stop offset='1' stop-color='#4f86a8'/></linearGradient>"
    "<linearGradient id='ridgeHaze' x1='0' x2='1' y1='0' y2='0'><stop offset='0' stop-color='#9a7488'/>"
    "<stop offset='0.68' stop-color='#c99a98'/><stop offset='1' stop-color='#a07a8a'/></linearGradient>";

struct Point {
  double x, y;
};

// A river as a ribbon around its centre line, widening towards the viewer.
std::string River() {
  // The centre line runs from the bend below the sun towards the bottom-right corner. The last
  // point lies outside the 440 × 220 picture, so the ribbon runs off the edge.
  const std::vector<Point> centre = {{302, 124}, {316, 131}, {308, 139}, {330, 150}, {368, 164},
                                     {398, 182}, {424, 204}, {446, 226}};
  std::string left, right;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    // Each point's direction comes from its neighbours, clamped at the ends. The first point uses
    // points 0 and 1, and the last uses the final two.
    const Point a = centre[i == 0 ? 0 : i - 1], b = centre[std::min(i + 1, centre.size() - 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // The half-width grows from 1 px at the first point to 20 px at the last, curved by the power
    // 1.6. Point 4 of the 0..7 range gets about 1 + 19 × 0.41 ≈ 8.8 px.
    const double half = 1.0 + 19.0 * std::pow(static_cast<double>(i) / (centre.size() - 1), 1.6);
    // The normal is the direction turned a quarter turn and scaled to the half-width.
    const double nx = -dy / len * half, ny = dx / len * half;
    left += SvgF("{}{} {}", i == 0 ? "M" : "L", centre[i].x + nx, centre[i].y + ny);
    // Right-edge points are prepended, so the path runs out along the left edge and back along the
    // right edge in reverse. The Z then closes it into one ribbon.
    right = SvgF("L{} {}", centre[i].x - nx, centre[i].y - ny) + right;
  }
  std::string out = SvgF("<path d='{}{}Z' fill='url(#riverGlow)' stroke='#6b7a3c' stroke-width='1.5'/>", left, right);
  // Glints of the low sun on the water.
  out += "<g stroke='#fff4d0' stroke-linecap='round' stroke-width='1.2' opacity='0.9'>"
         "<path d='M309 135 h5'/><path d='M318 146 h8'/><path d='M345 157 h9'/><path d='M366 169 h6'/>"
         "<path d='M388 182 h10'/><path d='M408 198 h7'/></g>";
  return out;
}

std::string Sky(double phase) {
  // The glow's radius breathes around 62 px with the phase, and its opacity below follows the same
  // wave.
  const double glow = 62 + 7 * Wave(phase, 1);
  std::string out = "<rect width='440' height='220' fill='url(#sunsetSky)'/>";
  out += SvgF("<circle cx='318' cy='104' r='{}' fill='url(#sunGlow)' opacity='{}'/>", glow, 0.85 + 0.12 * Wave(phase, 1));
  // Two solid discs over the glow form the sun's body.
  out += "<circle cx='318' cy='104' r='17' fill='#fff1b8'/><circle cx='318' cy='104' r='14' fill='#fff8dc'/>";
  out += "<path d='M30 46 C60 38 110 40 150 44 C120 50 70 52 30 46 Z' fill='url(#cloud)' opacity='0.9'/>"
         "<path d='M200 28 C240 20 300 22 350 30 C310 34 250 36 200 28 Z' fill='url(#cloud)' opacity='0.8'/>"
         "<path d='M330 70 C360 64 400 64 430 70 C400 74 360 75 330 70 Z' fill='url(#cloud)' opacity='0.85'/>"
         "<path d='M90 80 C110 76 140 76 165 80 C140 83 110 83 90 80 Z' fill='url(#cloud)' opacity='0.7'/>";
  return out;
}

std::string Land() {
  // The layers go back to front: a hazy ridge, its snowcaps, a darker band of hills, then the
  // valley floor.
  std::string out =
      "<path d='M0 112 L28 99 L52 105 L84 86 L118 103 L150 95 L184 107 L214 97 L250 110 L278 104 L300 117 L328 109 "
      "L360 94 L394 103 L420 90 L440 97 V132 H0 Z' fill='url(#ridgeHaze)'/>"
      "<path d='M84 86 L74 95 L82 94 L88 98 M360 94 L352 101 L360 100 M420 90 L412 97 L421 96' fill='none' "
      "stroke='#e6c0b0' stroke-width='1.4' stroke-linecap='round' opacity='0.8'/>"
      "<path d='M0 124 C40 112 80 116 120 121 C160 126 200 114 240 118 C270 121 290 124 320 122 C360 119 400 113 440 "
      "118 V140 H0 Z' fill='#8a8248'/>"
      "<rect x='0' y='122' width='440' height='98' fill='url(#valley)' opacity='0.001'/>"
      "<path d='M0 130 C60 124 120 128 180 126 C240 124 300 126 440 124 V220 H0 Z' fill='url(#valley)'/>";
  // Far pines on the hills.
  const Point pines[] = {{18, 118}, {30, 116}, {44, 119}, {96, 118}, {108, 120}, {380, 114}, {394, 112}, {410, 115}, {424, 113}};
  // Each pine's box is 8 × 15 px with its base at the listed point.
  for (const Point p : pines) out += SvgUse("pine", p.x - 4, p.y - 14, 8, 15, "opacity='0.8'");
  // The river sits over the valley but under the trail, trees, garden and cabins drawn after it.
  out += River();
  // The trail the wagons came in on, from the near left to the cabins.
  out += "<path d='M-10 226 C40 206 90 190 140 174 C180 162 215 152 250 150 L258 156 C222 158 190 168 150 182 "
         "C100 198 60 214 30 226 Z' fill='#d9bd8a' opacity='0.9'/>"
         "<path d='M0 220 C50 202 110 182 170 166 C200 158 225 153 252 152' fill='none' stroke='#b89a64' "
         "stroke-width='1' stroke-dasharray='6 4'/>";
  out += SvgUse("tree", 134, 96, 26, 30) + SvgUse("tree", 160, 100, 20, 24);
  // The new home's first garden: furrows of young crops behind a rail fence.
  out += "<path d='M150 196 L236 186 L252 204 L160 216 Z' fill='#9a7a44'/>"
         "<g stroke='#7d9a45' stroke-width='2' stroke-linecap='round' stroke-dasharray='2 3'>"
         "<path d='M156 200 L240 190'/><path d='M158 205 L244 195'/><path d='M160 210 L248 200'/></g>"
         "<path d='M146 198 L234 186 M148 204 L236 192' stroke='#6b4220' stroke-width='1.2'/>"
         "<path d='M148 196 v10 M178 192 v10 M208 188 v10 M234 185 v10' stroke='#4a2c14' stroke-width='1.6'/>";
  // The cabins grow from left to right and down the slope, so the nearer ones look larger.
  out += SvgUse("cabin", 178, 110, 26, 22) + SvgUse("cabin", 204, 112, 38, 32) + SvgUse("cabin", 244, 121, 44, 37);
  out += "<path d='M232 158 h64 M236 154 v8 M252 154 v8 M268 154 v8 M284 154 v8' stroke='#6b4220' stroke-width='1.2'/>";
  return out;
}

std::string Train() {
  std::string out;
  // Each ox stands ahead of its wagon. The pairs grow as they come down towards the viewer, and
  // the last wagon starts off the left edge.
  out += SvgUse("ox", 196, 145, 24, 16) + SvgUse("wagonSide", 150, 130, 48, 30);
  out += SvgUse("ox", 122, 166, 30, 20) + SvgUse("wagonSide", 66, 150, 58, 36);
  out += SvgUse("ox", 36, 188, 36, 24) + SvgUse("wagonSide", -32, 172, 72, 45);
  return out;
}

std::string Life(double phase) {
  std::string out;
  // The second chimney's smoke is offset by 0.37 of a loop, so the two plumes do not puff
  // together.
  out += Smoke(277.5, 124, 34, phase, "#d8cccc");
  out += Smoke(233.5, 116, 30, phase + 0.37, "#d8cccc", 0.85);
  out += WavingFlag(300, 152, 46, phase, 0.85);
  // Birds glide in small loops, wings beating twice per loop.
  const Point birds[] = {{150, 58}, {170, 50}, {186, 62}, {392, 42}};
  for (int i = 0; i < 4; ++i) {
    // Each bird is staggered by 0.23 from the last. Its x reads the wave 0.25 later than its y,
    // and its wings use the count 2.
    const double off = i * 0.23;
    const double x = birds[i].x + 6 * Wave(phase, 1, off + 0.25), y = birds[i].y + 3 * Wave(phase, 1, off);
    // The fourth bird, on the far right, is drawn smaller.
    out += Bird(x, y, i == 3 ? 3.5 : 4.5, Wave(phase, 2, off), "#5a3a4a");
  }
  // Settlers cheering in front of the cabins, arms swinging on the beat.
  const struct {
    double x, y;
    const char* clothes;
    const char* dark;
    bool woman;
    double offset;
  } people[] = {
      {206, 162, "#4f6f8c", "#26384a", false, 0.0}, {216, 160, "#7a5a8a", "#3e2a48", true, 0.3},
      {227, 164, "#a8452e", "#5e2014", false, 0.55}, {238, 161, "#5f7a34", "#34461c", true, 0.8},
      {140, 190, "#8a5a2b", "#4a2c14", false, 0.15},
  };
  for (const auto& p : people) {
    Figure f;
    f.x = p.x;
    f.y = p.y;
    // The one settler below y 180 stands nearer and is drawn at 0.8 instead of 0.7.
    f.scale = p.y > 180 ? 0.8 : 0.7;
    f.clothes = p.clothes;
    f.dark = p.dark;
    f.woman = p.woman;
    // The arms swing by 18 around 150 and 155 with opposite signs. The right arm reads the wave a
    // tenth of a loop later.
    f.leftArm = 150 + 18 * Wave(phase, 1, p.offset);
    f.rightArm = 155 - 18 * Wave(phase, 1, p.offset + 0.1);
    out += Person(f);
  }
  return out;
}

std::string Foreground(double phase) {
  std::string out;
  for (int i = 0; i < 16; ++i) {
    // Tufts step 27 px with jitter hashed from the fixed seed 55, so they stand in the same places
    // in every frame.
    const double x = 8 + i * 27 + 9 * Hash01(i, 0, 55), y = 212 + 8 * Hash01(i, 1, 55);
    if (x > 380) continue;  // the river reaches the bottom edge there
    // The sway's offset is the tuft's x over the picture width, so neighbouring tufts move
    // slightly out of step and a ripple crosses the grass.
    out += GrassTuft(x, y, 9 + 5 * Hash01(i, 2, 55), 1.5 * Wave(phase, 1, x / 440.0), "#4a5e26", i);
  }
  // The flowers do not move with the phase.
  out += "<g fill='#f6d860'><circle cx='96' cy='214' r='1.3'/><circle cx='205' cy='208' r='1.3'/>"
         "<circle cx='268' cy='212' r='1.3'/></g><g fill='#e6e0f0'><circle cx='150' cy='216' r='1.2'/>"
         "<circle cx='330' cy='210' r='1.2'/></g>";
  return out;
}

}  // namespace

Picture DrawSunsetStrip(const std::string& library) {
  const std::string defs = library + kSunsetDefs;
  // The land and train do not depend on the phase, so they are built once and reused in every
  // frame.
  const std::string land = Land(), train = Train();
  std::vector<Picture> frames;
  for (int f = 0; f < kFrames; ++f) {
    const double phase = static_cast<double>(f) / kFrames;
    const std::string body = Sky(phase) + land + train + Life(phase) + Foreground(phase);
    Picture frame = RenderSvg(SvgDocument(kWidth, kHeight, defs, body), kWidth, kHeight, "sunset");
    // The grain uses the fixed seed 3, so it is identical on every frame and does not flicker
    // across the loop. The vignette follows, so the grain is darkened along with the edges.
    PaperGrain(frame, 0.05, 3);
    Vignette(frame, 0.35, HexColor(0x4a2c14));
    frames.push_back(std::move(frame));
  }
  // Hands the five frames to MakeStrip with the counts 5 and 1.
  return MakeStrip(frames, kFrames, 1);
}

}  // namespace GameData::SceneKit
