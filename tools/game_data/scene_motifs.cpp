// Parametric people, flags, smoke, birds and grass for the animated scenes.
#include "tools/game_data/scene_motifs.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "tools/game_data/noise.h"
#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_svg.h"

namespace GameData::SceneKit {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Draws a 7 px arm from the shoulder: 0 degrees hangs straight down, and side (-1 or 1) mirrors it
// outwards, so 90 degrees on side 1 ends at (sx+7, sy). A thick dark stroke under a thinner
// coloured one forms the outline, with a hand dot at the end.
std::string Arm(double sx, double sy, double degreesOut, int side, std::string_view color, std::string_view dark) {
  const double a = degreesOut * std::numbers::pi / 180.0;
  const double ex = sx + side * std::sin(a) * 7.0, ey = sy + std::cos(a) * 7.0;
  return SvgF("<path d='M{} {} L{} {}' stroke='{}' stroke-width='3.4' stroke-linecap='round'/>"
              "<path d='M{} {} L{} {}' stroke='{}' stroke-width='2' stroke-linecap='round'/>"
              "<circle cx='{}' cy='{}' r='1.3' fill='#e8b888'/>",
              sx, sy, ex, ey, dark, sx, sy, ex, ey, color, ex, ey);
}

}  // namespace

// Defines the gradient with id 'page' that ParchmentPage fills with, so both must go into the same
// SVG document.
const char* const kParchmentPageDefs =
    "<radialGradient id='page' cx='0.5' cy='0.5' r='0.75'><stop offset='0' stop-color='#f6e8c8'/>"
    "<stop offset='0.7' stop-color='#f0dfb8'/><stop offset='1' stop-color='#e2c994'/></radialGradient>";

std::string ParchmentPage() {
  std::string out = "<rect width='800' height='600' fill='url(#page)'/>"
                    "<rect x='8' y='8' width='784' height='584' fill='none' stroke='#8a5a2b' stroke-width='2'/>"
                    "<rect x='13' y='13' width='774' height='574' fill='none' stroke='#8a5a2b' stroke-width='0.8'/>";
  // The corner diamonds are centred at 10.5, midway between the 8 and 13 border rectangles.
  for (const auto& [x, y] : {std::pair{10.5, 10.5}, std::pair{789.5, 10.5}, std::pair{10.5, 589.5}, std::pair{789.5, 589.5}}) {
    out += SvgF("<g transform='translate({} {})'><path d='M-6 0 L0 -6 L6 0 L0 6 Z' fill='#a8452e' stroke='#4a2c14' "
                "stroke-width='1'/><circle r='1.7' fill='#e0b040'/></g>",
                x, y);
  }
  return out;
}

// Whole cycles make phase 0 and phase 1 give the same value. offset is in fractions of a period,
// e.g. 0.25 turns the sine into a cosine.
double Wave(double phase, int cycles, double offset) { return std::sin(kTau * (phase * cycles + offset)); }

std::string Person(const Figure& f) {
  // A negative horizontal scale mirrors the figure when flip is set. Body coordinates put the feet
  // at y=0 and rise to about y=-24 at the hat.
  std::string out = SvgF("<g transform='translate({} {}) scale({} {})'>", f.x, f.y, f.flip ? -f.scale : f.scale, f.scale);
  out += "<ellipse cx='0.5' cy='0' rx='5' ry='1.2' fill='#3b2414' opacity='0.25'/>";
  // A woman gets one dress shape down to the ground. A man gets two legs and a shorter coat that
  // stops at y=-7.
  if (f.woman) {
    out += SvgF("<path d='M-5 0 L-3 -15 C-3 -17 3 -17 3 -15 L5 0 Z' fill='{}' stroke='{}' stroke-width='1'/>", f.clothes,
                f.dark);
    out += "<path d='M-3.6 -6 H3.6' stroke='#f3e3c0' stroke-width='1' opacity='0.8'/>";
  } else {
    out += "<path d='M-1.8 0 L-1.5 -8 M1.8 0 L1.5 -8' stroke='#4a3a2a' stroke-width='2.4' stroke-linecap='round'/>";
    out += SvgF("<path d='M-3.3 -7 L-3 -15 C-3 -17 3 -17 3 -15 L3.3 -7 Z' fill='{}' stroke='{}' stroke-width='1'/>",
                f.clothes, f.dark);
  }
  // Arms are drawn after the body so they lie over it, and the head after the arms.
  out += Arm(-2.6, -15, f.leftArm, -1, f.clothes, f.dark);
  out += Arm(2.6, -15, f.rightArm, 1, f.clothes, f.dark);
  out += "<circle cx='0' cy='-19.3' r='2.9' fill='#e8b888' stroke='#6b4220' stroke-width='0.8'/>";
  if (f.woman) {
    out += "<path d='M-3.4 -18 C-4 -22.5 -2 -23.5 0.5 -23.5 C3 -23.5 4.2 -22 3.6 -18.5 C2.8 -20.5 1.5 -21 0 -21 "
           "C-1.5 -21 -2.8 -20 -3.4 -18 Z' fill='#efe0c0' stroke='#6b5a40' stroke-width='0.8'/>";
  } else {
    out += "<path d='M-5 -21 H5 M-2.6 -21 C-2.6 -24.5 2.6 -24.5 2.6 -21 Z' fill='#6b4220' stroke='#4a2c14' "
           "stroke-width='1.3' stroke-linecap='round'/>";
  }
  out += "</g>";
  return out;
}

std::string WavingFlag(double poleX, double groundY, double poleHeight, double phase, double scale) {
  const double top = groundY - poleHeight;
  const double w = 22 * scale, h = 14 * scale;
  // The cloth's edges ripple with a travelling wave that grows away from the pole.
  auto edge = [&](double v, bool forward) {
    std::string d;
    for (int k = 0; k <= 10; ++k) {
      const int i = forward ? k : 10 - k;
      const double u = i / 10.0;
      const double y = top + 1.5 * scale + v * h + u * 2.2 * scale * std::sin(kTau * (u * 0.9 - phase));
      const double x = poleX + 1.2 * scale + u * w * (1.0 - 0.05 * (1.0 + std::cos(kTau * (u * 0.9 - phase))) * 0.5);
      d += SvgF("{}{} {}", k == 0 && forward ? "M" : "L", x, y);
    }
    return d;
  };
  auto band = [&](double v0, double v1, std::string_view color) {
    return SvgF("<path d='{} {} Z' fill='{}'/>", edge(v0, true), edge(v1, false), color);
  };
  std::string out = SvgF("<path d='M{} {} V{}' stroke='#4a2c14' stroke-width='{}' stroke-linecap='round'/>", poleX, groundY,
                         top, 2.2 * scale);
  // The red cloth is drawn first, then a cream stripe from 0.36 to 0.64 over it, then one outline
  // around the whole cloth, then a gold knob at the pole top.
  out += band(0.0, 1.0, "#a8452e");
  out += band(0.36, 0.64, "#f3e3c0");
  out += SvgF("<path d='{} {} Z' fill='none' stroke='#5e2014' stroke-width='{}' stroke-linejoin='round'/>", edge(0.0, true),
              edge(1.0, false), 0.9 * scale);
  out += SvgF("<circle cx='{}' cy='{}' r='{}' fill='#ffd020' stroke='#6b4a10' stroke-width='{}'/>", poleX, top,
              1.8 * scale, 0.6 * scale);
  return out;
}

std::string Smoke(double x, double y, double height, double phase, std::string_view color, double scale) {
  constexpr int kPuffs = 5;
  std::string out;
  // Puffs are spaced a fifth of the loop apart and wrapped. For example, at phase 0.9 puff 1 sits
  // at t = 1.1 - 1 = 0.1.
  for (int i = kPuffs - 1; i >= 0; --i) {
    // Each puff rises through t in 0..1 and is invisible at both ends, so the loop is seamless.
    double t = phase + static_cast<double>(i) / kPuffs;
    t -= std::floor(t);
    const double px = x + (9.0 * t + 2.5 * std::sin(kTau * t * 1.3)) * scale;
    const double py = y - height * t;
    const double r = (1.8 + 5.5 * t) * scale;
    // Opacity rises to its peak of 0.64 at t=0.2, then fades linearly to 0 at t=1.
    const double alpha = 0.8 * std::min(1.0, t * 5.0) * (1.0 - t);
    out += SvgF("<circle cx='{}' cy='{}' r='{}' fill='{}' opacity='{}'/>", px, py, r, color, alpha);
  }
  return out;
}

std::string Bird(double x, double y, double span, double flap, std::string_view color) {
  // A positive flap raises the wing tips by 0.45*span*flap, since SVG y grows downward. The stroke
  // width never drops below 1.
  const double tip = -flap * span * 0.45;
  return SvgF("<path d='M{} {} Q{} {} {} {} Q{} {} {} {}' fill='none' stroke='{}' stroke-width='{}' "
              "stroke-linecap='round' stroke-linejoin='round'/>",
              x - span, y + tip, x - span * 0.45, y - span * 0.35, x, y + span * 0.12, x + span * 0.45, y - span * 0.35,
              x + span, y + tip, color, std::max(1.0, span * 0.22));
}

std::string GrassTuft(double x, double y, double height, double lean, std::string_view color, int seed) {
  std::string out;
  for (int k = 0; k < 5; ++k) {
    // Five blades sit at -2..2 times 1.6 px from x. Per-blade jitter in base, height and lean
    // comes from Hash01 keyed on blade index, a channel 0..2 and seed, so only lean varies between
    // calls with the same seed.
    const double bx = x + (k - 2) * 1.6 + (Hash01(k, 0, seed) - 0.5) * 1.5;
    const double h = height * (0.6 + 0.5 * Hash01(k, 1, seed));
    const double spread = (k - 2) * height * 0.18;
    const double tx = bx + spread + lean * (0.7 + 0.6 * Hash01(k, 2, seed)), ty = y - h;
    out += SvgF("<path d='M{} {} Q{} {} {} {}' fill='none' stroke='{}' stroke-width='1.1' stroke-linecap='round'/>", bx,
                y, bx + spread * 0.3, y - h * 0.6, tx, ty, color);
  }
  return out;
}

}  // namespace GameData::SceneKit
