// Winter catches the train in the open: wagons huddled in a blizzard around
// a small fire. Five frames: the fire flickers and the snow falls and
// drifts by exactly a fifth of its pattern per frame, so the loop is seamless.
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

// Each of the five frames advances the phase by 0.2 of the loop.
constexpr int kWidth = 400, kHeight = 260, kFrames = 5;

// Gradients the scene's fills refer to by id. They are appended after the symbol library inside
// the document's defs.
constexpr const char* kStormDefs =
    "<linearGradient id='stormSky' x1='0' x2='0' y1='0' y2='1'>"
    "<stop offset='0' stop-color='#4e5a70'/><stop offset='0.45' stop-color='#7a879c'/>"
    "<stop offset='0.62' stop-color='#a4afc0'/></linearGradient>"
    "<linearGradient id='snowField' x1='0' x2='0' y1='0' y2='1'>"
    "<stop offset='0' stop-color='#c9d3de'/><stop offset='1' stop-color='#eef2f6'/></linearGradient>"
    "<radialGradient id='fireGlow'><stop offset='0' stop-color='#ffc860' stop-opacity='0.75'/>"
    "<stop offset='0.4' stop-color='#f09040' stop-opacity='0.3'/>"
    "<stop offset='1' stop-color='#f09040' stop-opacity='0'/></radialGradient>"
    "<linearGradient id='haze' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#dfe6ee' stop-opacity='0'/>"
    "<stop offset='0.55' stop-color='#dfe6ee' stop-opacity='0.45'/>"
    "<stop offset='1' stop-color='#dfe6ee' stop-opacity='0'/></linearGradient>";

// The storm backdrop has no phase: sky, pines, a haze band and a snowfield with two drifts. It is
// built once and reused for every frame.
std::string Backdrop() {
  std::string out = "<rect width='400' height='260' fill='url(#stormSky)'/>";
  // Ghostly pines fading into the storm.
  for (int i = 0; i < 14; ++i) {
    // Pines step 30 px apart, with jitter and height hashed from the fixed seed 21, so the row
    // comes out the same on every run.
    const double x = i * 30 + 12 * Hash01(i, 0, 21) - 10, h = 26 + 16 * Hash01(i, 1, 21);
    // Each pine's box stands on y 150 and is 0.55 times as wide as it is tall.
    out += SvgUse("pine", x, 150 - h, h * 0.55, h, SvgF("opacity='{}'", 0.25 + 0.2 * Hash01(i, 2, 21)));
  }
  // The haze is drawn after the pines, so it washes them out, and before the snowfield, which
  // stays crisp.
  out += "<rect x='0' y='100' width='400' height='70' fill='url(#haze)'/>";
  out += "<path d='M0 150 C60 144 120 152 200 147 C280 142 340 150 400 146 V260 H0 Z' fill='url(#snowField)'/>"
         "<path d='M0 196 C50 186 90 192 130 200 C90 206 40 204 0 208 Z' fill='#d4dde7'/>"
         "<path d='M250 214 C300 200 360 204 400 196 V220 C360 222 300 224 250 214 Z' fill='#d4dde7'/>";
  return out;
}

std::string Camp() {
  std::string out;
  // The back wagon, then the two flanking wagons turned in towards the fire.
  out += SvgUse("wagonSide", 126, 110, 90, 56) + SvgUse("wagonSnow", 126, 110, 90, 56);
  // The drawing order carries the depth: the back wagon goes under this haze, and the two near
  // wagons go over it.
  out += "<rect x='0' y='70' width='400' height='130' fill='url(#haze)' opacity='0.8'/>";
  out += SvgUse("wagonSide", 16, 126, 112, 70) + SvgUse("wagonSnow", 16, 126, 112, 70);
  // The group maps x to 384 − x. A wagon drawn at 0..112 therefore lands at 272..384, mirrored to
  // face the fire.
  out += "<g transform='translate(384 0) scale(-1 1)'>" + SvgUse("wagonSide", 0, 124, 112, 70) +
         SvgUse("wagonSnow", 0, 124, 112, 70) + "</g>";
  return out;
}

// Someone wrapped in a blanket, sitting by the fire; `facing` -1 or 1 tells
// which side the firelight catches.
std::string Huddled(double x, double y, double scale, const char* blanket, const char* dark, bool bonnet, int facing) {
  // Every shape inside is drawn around the figure's base at (0, 0), so scale grows the figure
  // upwards from where it sits.
  std::string out = SvgF("<g transform='translate({} {}) scale({})'>", x, y, scale);
  out += SvgF("<path d='M-7 0 C-8 -8 -5 -13 0 -13 C5 -13 8 -8 7 0 Z' fill='{}' stroke='{}' stroke-width='1.1'/>", blanket,
              dark);
  // facing multiplies the x of the firelit rim, flipping the rim to the side given by facing.
  out += SvgF("<path d='M-6.5 -4 H6.5' stroke='#e0b040' stroke-width='1.1' opacity='0.8'/>"
              "<path d='M{} -11 C{} -7 {} -3 {} 0' fill='none' stroke='#ffb060' stroke-width='1.6' opacity='0.75' "
              "stroke-linecap='round'/>",
              facing * 4, facing * 6.5, facing * 7.3, facing * 6.8);
  out += "<circle cx='0' cy='-15' r='3.3' fill='#e0a878' stroke='#6b4220' stroke-width='0.8'/>";
  // bonnet picks between the bonnet shape and a brimmed hat.
  out += bonnet ? "<path d='M-4 -13.5 C-4.6 -19 -2 -20 0 -20 C2.5 -20 4.6 -19 4 -13.5 C3 -16 1.5 -17 0 -17 "
                  "C-1.5 -17 -3 -16 -4 -13.5 Z' fill='#efe0c0' stroke='#6b5a40' stroke-width='0.8'/>"
                : "<path d='M-5.5 -16.5 H5.5 M-3 -16.5 C-3 -20.5 3 -20.5 3 -16.5 Z' fill='#6b4220' stroke='#4a2c14' "
                  "stroke-width='1.3' stroke-linecap='round'/>";
  out += "<path d='M-4 -14 C-4 -17 -2 -19 1 -19' fill='none' stroke='#f4f8fb' stroke-width='1.4' opacity='0.85'/>";
  out += "</g>";
  return out;
}

std::string Fire(double phase) {
  const double cx = 198, cy = 206;
  // The glow radius pulses with the phase: 58 px plus 5 times the wave's value.
  std::string out = SvgF("<circle cx='{}' cy='{}' r='{}' fill='url(#fireGlow)'/>", cx, cy - 6, 58 + 5 * Wave(phase, 1));
  out += SvgF("<ellipse cx='{}' cy='{}' rx='22' ry='5' fill='#f6c890' opacity='0.5'/>", cx, cy + 2);
  out += SvgF("<path d='M{} {} l18 -5 M{} {} l-18 -5' stroke='#4a2c14' stroke-width='3.4' stroke-linecap='round'/>",
              cx - 9, cy + 2, cx + 9, cy + 2);
  // Three tongues of flame whose heights beat out of step.
  const struct {
    double dx, h, off;
    const char* color;
  } tongues[] = {{-4, 13, 0.0, "#e8602a"}, {4, 11, 0.4, "#e8602a"}, {0, 17, 0.7, "#f09030"}, {0, 9, 0.2, "#ffd060"}};
  for (const auto& t : tongues) {
    // Each tongue reads the wave at its own offset, so the flames never rise together. Its lean
    // reads the wave 0.25 later than its height.
    const double h = t.h * (1.0 + 0.22 * Wave(phase, 1, t.off)), lean = 2.0 * Wave(phase, 1, t.off + 0.25);
    // The base width follows only the tongue's rest height, so only height and lean change between
    // frames.
    const double w = t.h * 0.32;
    // Each tongue is two cubic curves: up from the left base to the leaning tip, then down to the
    // right base.
    out += SvgF("<path d='M{} {} C{} {} {} {} {} {} C{} {} {} {} {} {} Z' fill='{}'/>", cx + t.dx - w, cy, cx + t.dx - w,
                cy - h * 0.5, cx + t.dx + lean - w * 0.2, cy - h * 0.7, cx + t.dx + lean, cy - h, cx + t.dx + lean + w * 0.2,
                cy - h * 0.7, cx + t.dx + w, cy - h * 0.5, cx + t.dx + w, cy, t.color);
  }
  return out;
}

std::string People() {
  // The two front figures are scaled 1.25 and the two behind 1.0. Each facing points its rim light
  // towards the fire at x 198: the figures left of it use 1, those right of it use −1.
  return Huddled(170, 214, 1.25, "#a8452e", "#5e2014", false, 1) + Huddled(228, 216, 1.25, "#5f7a34", "#34461c", true, -1) +
         Huddled(182, 194, 1.0, "#4f6f8c", "#26384a", true, 1) + Huddled(216, 194, 1.0, "#8a5a2b", "#4a2c14", false, -1);
}

}  // namespace

Picture DrawSnowfallStrip(const std::string& library) {
  const std::string defs = library + kStormDefs;
  // The backdrop and camp do not depend on the phase, so they are built once. Only Fire changes
  // between frames in the SVG.
  const std::string scene = Backdrop() + Camp();
  // The layers run from small, faint and far to large and near. Each drifts one whole tile
  // sideways per loop. With five frames, the first layer moves 80 / 5 = 16 px across and 65 / 5 =
  // 13 px down per frame.
  const SnowLayer layers[] = {
      {.tileWidth = 80, .tileHeight = 65, .flakes = 30, .radius = 1.0, .driftTiles = 1, .wobble = 2.0,
       .color = HexColor(0xe8eef5, 190), .seed = 1, .streak = 3.0},
      {.tileWidth = 100, .tileHeight = 65, .flakes = 16, .radius = 1.7, .driftTiles = 1, .wobble = 3.0,
       .color = HexColor(0xf4f8fb, 220), .seed = 2, .streak = 6.0},
      {.tileWidth = 200, .tileHeight = 130, .flakes = 12, .radius = 2.8, .driftTiles = 1, .wobble = 4.0,
       .color = HexColor(0xffffff, 235), .seed = 3, .streak = 10.0},
  };
  std::vector<Picture> frames;
  for (int f = 0; f < kFrames; ++f) {
    const double phase = static_cast<double>(f) / kFrames;
    Picture frame = RenderSvg(SvgDocument(kWidth, kHeight, defs, scene + Fire(phase) + People()), kWidth, kHeight, "snowfall");
    // The vignette is applied before the snow, so flakes near the edges keep their full
    // brightness.
    Vignette(frame, 0.45, HexColor(0x2e3648));
    // Layers are painted in array order, so the large near flakes cover the small far ones.
    for (const SnowLayer& layer : layers) DrawSnow(frame, layer, phase);
    frames.push_back(std::move(frame));
  }
  // Hands the five frames to MakeStrip with the counts 5 and 1.
  return MakeStrip(frames, kFrames, 1);
}

}  // namespace GameData::SceneKit
