// Planned-path marks: a bright arrow per heading and an end-of-route flag
// for each side, plus the same set lit up for the step the wagon is on.
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tools/game_data/map_sprite_effects.h"
#include "tools/game_data/map_sprite_parts.h"
#include "tools/game_data/map_sprite_scene.h"
#include "tools/game_data/svg_render.h"

namespace GameData::MapSprite {

namespace {

constexpr int kCell = 32;

struct Paint {
  const char* top;     // fill at the lit top-left
  const char* bottom;  // fill at the shaded bottom-right
  const char* pole;    // flag pole (flags only)
};
struct MarkPaint {
  Paint arrow, flag;
};
constexpr MarkPaint kPlain{{"#fffbea", "#f2cf72", ""}, {"#f08058", "#a8302a", "#8a5a2b"}};
constexpr MarkPaint kLit{{"#ffc060", "#e0401c", ""}, {"#fff4b0", "#f0a020", "#a06a35"}};
constexpr Rgba kGlow{255, 208, 32, 255};

// Fill shading from the top-left; `mirrored` is for shapes drawn inside a
// left-right flip, so their light still comes from the same side.
std::string Gradient(const Paint& paint, bool mirrored = false) {
  return std::string(R"svg(<defs><linearGradient id="fill" gradientUnits="userSpaceOnUse" y1="6" y2="26" )svg") +
         (mirrored ? R"svg(x1="26" x2="6">)svg" : R"svg(x1="6" x2="26">)svg") +
         R"svg(<stop offset="0" stop-color=")svg" + paint.top + R"svg("/><stop offset="1" stop-color=")svg" +
         paint.bottom + R"svg("/></linearGradient></defs>)svg";
}

// A compact arrow, 16 px from tail to tip, pointing along `degrees`. The
// corners are turned here rather than by an SVG transform so the shading
// stays lit from the top-left whatever the heading.
std::string ArrowSvg(double degrees, const Paint& paint) {
  static constexpr Point2 kEast[] = {{-8, -2}, {0.5, -2}, {0.5, -5.6}, {8, 0}, {0.5, 5.6}, {0.5, 2}, {-8, 2}};
  const double a = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  std::ostringstream svg;
  svg.precision(3);
  svg << std::fixed << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)" << Gradient(paint)
      << R"svg(<polygon stroke-linejoin="round" fill="url(#fill)" points=")svg";
  for (const Point2& p : kEast) svg << 16 + p.x * c + p.y * s << ',' << 16 - p.x * s + p.y * c << ' ';
  svg << R"("/></svg>)";
  return svg.str();
}

// A pennant on a pole streaming to the left (the westward flag), or to the
// right when `mirrored`.
std::string FlagSvg(const Paint& paint, bool mirrored) {
  return std::string(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)svg") +
         Gradient(paint, mirrored) + (mirrored ? R"svg(<g transform="translate(32 0) scale(-1 1)">)svg" : "<g>") +
         R"svg(<ellipse cx="20" cy="27.4" rx="3.4" ry="1.2" fill="#6b4220"/>
  <path d="M19.2 5.2 C14.8 3.8 10.4 7.4 4.2 10.4 C10.4 11.6 14.8 14 19.2 15.2 Z" fill="url(#fill)"/>
  <path d="M18.6 6.6 C14.8 5.8 11.2 8.2 7.6 10" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1"
        fill="none" stroke-linecap="round"/>
  <path d="M18.6 12.6 C15.6 12 12.6 11.2 9.4 10.8" stroke="#000000" stroke-opacity="0.15" stroke-width="1.2"
        fill="none" stroke-linecap="round"/>
  <rect x="19.2" y="4" width="1.7" height="23.6" rx="0.6" fill=")svg" +
         paint.pole + R"svg("/>
  <rect x="19.3" y="4.4" width="0.6" height="22.6" fill="#ffffff" fill-opacity="0.35"/>
  <circle cx="20.05" cy="3.6" r="1.5" fill="#e0b040"/>
  <circle cx="19.6" cy="3.1" r="0.5" fill="#fff6c8"/>
</g></svg>)svg";
}

Picture Finish(const Picture& drawn, bool lit) {
  const Picture rimmed = Outlined(drawn, 0.85);
  return lit ? WithGlow(rimmed, kGlow, 2, 0.85) : WithShadow(rimmed, 1, 1, 0.4);
}

std::vector<Picture> MarkSet(const MarkPaint& paint, bool lit) {
  std::vector<Picture> cells;
  for (double heading : kHeadingDegrees) {
    cells.push_back(Finish(RenderSvg(ArrowSvg(heading, paint.arrow), kCell, kCell, "path arrow"), lit));
  }
  for (bool eastward : {false, true}) {
    cells.push_back(Finish(RenderSvg(FlagSvg(paint.flag, eastward), kCell, kCell, "route flag"), lit));
  }
  return cells;
}

}  // namespace

PointerStrips MakePointerStrips() {
  const std::vector<Picture> plain = MarkSet(kPlain, false), lit = MarkSet(kLit, true);
  return {MakeStrip(plain, static_cast<int>(plain.size()), 1), MakeStrip(lit, static_cast<int>(lit.size()), 1)};
}

}  // namespace GameData::MapSprite
