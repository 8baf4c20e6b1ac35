// The how-to-play page: eight tall picture panels on a wooden rail across a
// parchment page; the game writes the page's texts above and below them and
// dims every panel but the one being explained.
#include <cmath>
#include <string>
#include <vector>

#include "tools/game_data/scene_motifs.h"
#include "tools/game_data/noise.h"
#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_scenes.h"
#include "tools/game_data/scene_svg.h"
#include "tools/game_data/svg_render.h"

namespace GameData::SceneKit {

namespace {

// Panels are 80 × 240 px with their tops at y 178, inside the rail band that Page draws from 162
// to 434.
constexpr int kPanelCount = 8, kPanelWidth = 80, kPanelHeight = 240, kPanelTop = 178;
// Areas start at x 89 and repeat every 90 px, which leaves 10 px between them. The area for k = 7
// starts at 719.
constexpr int PanelLeft(int k) { return 89 + 90 * k; }
// Each picture sits this far inside its area on either side, so the last
// area, which ends at the screen's right edge, still shows its whole frame
// and a strip of rail beyond it like the others.
constexpr int kPanelInset = 3;

// Rail, glow and dusk gradients for the panels, appended after the parchment page's defs.
constexpr const char* kPageDefs =
    "<linearGradient id='rail' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#9a6a36'/>"
    "<stop offset='0.5' stop-color='#8a5a2b'/><stop offset='1' stop-color='#6b4220'/></linearGradient>"
    "<radialGradient id='treasureGlow'><stop offset='0' stop-color='#fff4a0' stop-opacity='0.95'/>"
    "<stop offset='0.5' stop-color='#ffd020' stop-opacity='0.45'/><stop offset='1' stop-color='#ffd020' stop-opacity='0'/>"
    "</radialGradient>"
    "<linearGradient id='duskPanel' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#8c7aa0'/>"
    "<stop offset='0.45' stop-color='#e8a07a'/><stop offset='0.75' stop-color='#fbdca0'/></linearGradient>"
    "<radialGradient id='panelSun'><stop offset='0' stop-color='#fff6c8'/><stop offset='0.3' stop-color='#ffe08a'/>"
    "<stop offset='1' stop-color='#f6a86a' stop-opacity='0'/></radialGradient>";

// Map tiles from a little picture: one letter per 32 px tile, rows from the top.
std::string Tiles(const std::vector<std::string>& rows) {
  std::string out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char* id = nullptr;
      // A letter with no tile reaches default, whose continue moves to the next column, so that
      // cell stays empty.
      switch (rows[r][c]) {
        case 'p': id = "tilePlains"; break;
        case 'f': id = "tileForest"; break;
        case 'n': id = "tilePine"; break;
        case 'h': id = "tileHills"; break;
        case 'm': id = "tileMountains"; break;
        case 'l': id = "tileLake"; break;
        case 's': id = "tileSwamp"; break;
        case 'r': id = "tileRiver"; break;
        default: continue;
      }
      // Columns start at x −8, so three 32 px tiles (−8 to 88) overhang both sides of the 80 px
      // panel and the clip trims them. The 32.5 px size overlaps neighbours by half a pixel to
      // hide seams.
      out += SvgUse(id, -8.0 + 32.0 * static_cast<double>(c), 32.0 * static_cast<double>(r), 32.5, 32.5);
    }
  }
  return out;
}

// The path a move will take: gold dots with ink rims every few pixels.
std::string Route(const std::vector<std::pair<double, double>>& points) {
  std::string out;
  // carry is how far into the next segment the next dot falls, which keeps the 9 px spacing across
  // corners.
  double carry = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto [x0, y0] = points[i - 1];
    const auto [x1, y1] = points[i];
    const double len = std::hypot(x1 - x0, y1 - y0);
    // A 20 px segment gets dots at 0, 9 and 18 and leaves carry 18 + 9 − 20 = 7, so the next
    // segment's first dot sits 7 px in. The route's first point always gets a dot.
    for (double d = carry; d < len; d += 9.0) {
      const double t = d / len;
      out += SvgF("<circle cx='{}' cy='{}' r='2.4' fill='#ffd020' stroke='#4a2c14' stroke-width='1.1'/>",
                  x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
      carry = d + 9.0 - len;
    }
  }
  return out;
}

std::string TargetTile(double x, double y) {
  // A gold frame with a translucent fill, plus a thin ink outline on the same 32 px box.
  return SvgF("<rect x='{}' y='{}' width='32' height='32' fill='#fff4c0' fill-opacity='0.3' stroke='#ffd020' "
              "stroke-width='2.2'/><rect x='{}' y='{}' width='32' height='32' fill='none' stroke='#4a2c14' "
              "stroke-width='0.8'/>",
              x, y, x, y);
}

std::string PanelMove() {
  std::string out = Tiles({"pfp", "ppp", "pph", "fpp", "ppp", "hpf", "ppp", "pfp"});
  // The target is the tile in column 1, row 1, at (24, 32). The route climbs from the wagon to
  // (40, 64), the middle of that tile's lower edge.
  out += TargetTile(24, 32) + Route({{36, 206}, {36, 150}, {26, 110}, {40, 64}});
  out += SvgUse("icoWagon", 18, 188, 36, 36);
  // Two white rings at the tile's centre (40, 48), under the pointer placed there next.
  out += "<g fill='none' stroke='#ffffff' stroke-width='1.4' opacity='0.9'><circle cx='40' cy='48' r='6'/>"
         "<circle cx='40' cy='48' r='10.5' opacity='0.55'/></g>";
  out += SvgUse("pointer", 40, 48, 18, 27);
  return out;
}

std::string PanelTurns() {
  std::string out = Tiles({"ppf", "php", "ppp", "fpp", "pph", "ppp", "npp", "ppp"});
  // Here the target is the tile in column 0, row 3, and the route ends at its lower right.
  out += TargetTile(-8, 96) + Route({{40, 220}, {44, 180}, {30, 146}, {8, 112}});
  out += SvgUse("icoWagon", 24, 202, 32, 32);
  // A speech bubble made of a box and a tail. The short stroke in the bubble colour hides the
  // box's outline where the tail joins it.
  out += "<rect x='6' y='24' width='68' height='50' rx='7' fill='#f3e3c0' stroke='#4a2c14' stroke-width='1.6'/>"
         "<path d='M18 74 L8 100 L30 74 Z' fill='#f3e3c0' stroke='#4a2c14' stroke-width='1.6' stroke-linejoin='round'/>"
         "<path d='M19 72.5 H29' stroke='#f3e3c0' stroke-width='2.5'/>";
  out += SvgUse("icoHourglass", 6, 27, 40, 40);
  // The count drawn beside the hourglass in the bubble.
  out += "<text x='58' y='59' text-anchor='middle' font-family='Roboto Slab' font-weight='bold' font-size='22' "
         "fill='#4a2c14'>12</text>";
  return out;
}

std::string PanelStatusBar() {
  // This panel has no tiles. A wood background and rail-coloured board stand in for the game's
  // side bar.
  std::string out = "<rect width='80' height='240' fill='#6b4220'/>"
                    "<rect x='4' y='4' width='72' height='232' rx='3' fill='url(#rail)' stroke='#3b2414' stroke-width='1.5'/>";
  const struct {
    const char* icon;
    const char* value;
  } rows[] = {{"icoWagon", "3"}, {"icoSettlers", "12"}, {"icoSack", "140"}, {"icoCoin", "85"}, {"icoHourglass", "46"}};
  for (int i = 0; i < 5; ++i) {
    // Five rows sit 30 px apart, from y 10 to 130, leaving room for the minimap at 164. Each value
    // is right-aligned at x 66 with its baseline 18 px down the row.
    const double y = 10 + i * 30;
    out += SvgF("<rect x='8' y='{}' width='64' height='26' rx='4' fill='#f3e3c0' stroke='#4a2c14' stroke-width='1'/>", y);
    out += SvgUse(rows[i].icon, 10, y + 1, 24, 24);
    out += SvgF("<text x='66' y='{}' text-anchor='end' font-family='Roboto Slab' font-weight='bold' font-size='14' "
                "fill='#804010'>{}</text>",
                y + 18, rows[i].value);
  }
  // The minimap: a scrap of the world with the wagon's mark.
  out += "<rect x='8' y='164' width='64' height='66' fill='#3b2414'/>"
         "<g><rect x='10' y='166' width='60' height='62' fill='#9bb45a'/>"
         "<path d='M10 200 C24 196 30 206 44 202 C56 198 62 204 70 200 V206 C62 210 56 204 44 208 C30 212 24 202 10 206 Z' "
         "fill='#4f86a8'/><rect x='14' y='170' width='14' height='10' fill='#5f7a34'/>"
         "<rect x='48' y='172' width='16' height='14' fill='#8c8478'/><rect x='22' y='212' width='12' height='10' fill='#3f5f30'/>"
         "<rect x='52' y='214' width='10' height='8' fill='#a8452e'/></g>"
         "<circle cx='34' cy='186' r='3' fill='#ffd020' stroke='#3b2414' stroke-width='1'/>"
         "<rect x='22' y='176' width='26' height='22' fill='none' stroke='#ffffff' stroke-width='1'/>";
  return out;
}

std::string PanelTreasure() {
  std::string out = Tiles({"pfp", "ppp", "hpp", "ppf", "ppp", "fph", "ppp", "ppp"});
  // Two treasure spots centred in the panel's width. Each gets a glow, a ground shadow, its icon
  // and two sparkles.
  const std::pair<double, double> spots[] = {{40, 72}, {40, 168}};
  const char* icons[] = {"icoCoin", "icoSack"};
  for (int i = 0; i < 2; ++i) {
    const auto [x, y] = spots[i];
    out += SvgF("<circle cx='{}' cy='{}' r='30' fill='url(#treasureGlow)'/>", x, y);
    out += SvgF("<ellipse cx='{}' cy='{}' rx='15' ry='5' fill='#3b2414' opacity='0.25'/>", x, y + 15);
    out += SvgUse(icons[i], x - 17, y - 17, 34, 34);
    // Each spot has a large four-point sparkle above right and a smaller one below left.
    out += SvgF("<path d='M{} {} l1.5 4 l4 1.5 l-4 1.5 l-1.5 4 l-1.5 -4 l-4 -1.5 l4 -1.5 Z' fill='#ffffff'/>", x + 16,
                y - 22);
    out += SvgF("<path d='M{} {} l1 2.6 l2.6 1 l-2.6 1 l-1 2.6 l-1 -2.6 l-2.6 -1 l2.6 -1 Z' fill='#fff4c0'/>", x - 22,
                y + 6);
  }
  return out;
}

std::string PanelSettlement() {
  // Almost all plains, so the sign, settlement and figures read clearly against it.
  std::string out = Tiles({"ppp", "ppp", "ppp", "ppp", "ppp", "fpp", "ppp", "ppf"});
  out += "<path d='M14 8 V40 M66 8 V40' stroke='#4a2c14' stroke-width='2.5'/>"
         "<rect x='6' y='14' width='68' height='22' rx='3' fill='#8a5a2b' stroke='#3b2414' stroke-width='1.6'/>"
         "<rect x='9' y='17' width='62' height='16' rx='2' fill='#f3e3c0'/>"
         "<text x='40' y='30' text-anchor='middle' font-family='Roboto Slab' font-weight='bold' font-size='12' "
         "fill='#a8452e' letter-spacing='1'>STORE</text>";
  out += SvgUse("placeSettlement", -2, 58, 84, 84);
  out += SvgUse("icoSack", 6, 150, 30, 30) + SvgUse("icoCoin", 44, 154, 26, 26);
  // Fields not set here keep Figure's defaults. Only one arm of each figure is set: the trader's
  // right and the settler's left.
  Figure trader;
  trader.x = 24;
  trader.y = 222;
  trader.scale = 1.3;
  trader.clothes = "#a8452e";
  trader.dark = "#5e2014";
  trader.rightArm = 70;
  Figure settler;
  settler.x = 54;
  settler.y = 224;
  settler.scale = 1.3;
  settler.woman = true;
  settler.clothes = "#4f6f8c";
  settler.dark = "#26384a";
  settler.leftArm = 60;
  out += Person(trader) + Person(settler);
  return out;
}

std::string PanelRiver() {
  // Rows 3 and 4 are river tiles, y 96 to 160. The band drawn below widens them into one ford.
  std::string out = Tiles({"ppf", "ppp", "ppp", "rrr", "rrr", "ppp", "fpp", "ppp"});
  // Widen the ford into one broad band across both tile rows.
  out += "<path d='M0 104 C30 100 50 108 80 104 V152 C50 156 30 148 0 152 Z' fill='#4f86a8'/>"
         "<path d='M0 104 C30 100 50 108 80 104' fill='none' stroke='#c8b47a' stroke-width='2'/>"
         "<path d='M0 152 C30 148 50 156 80 152' fill='none' stroke='#c8b47a' stroke-width='2'/>"
         "<g stroke='#7fb2cf' stroke-width='1.2' stroke-linecap='round' fill='none'><path d='M6 116 q4 -2 8 0'/>"
         "<path d='M60 140 q4 -2 8 0'/><path d='M8 142 q4 -2 8 0'/></g>";
  out += Route({{40, 220}, {40, 178}, {40, 150}});
  // The wagon is placed inside the band, and the water path after it covers its lower part, so it
  // stands in the ford.
  out += SvgUse("icoWagon", 16, 100, 48, 48);
  out += "<path d='M14 138 C22 134 30 140 40 137 C50 134 58 140 66 136 V146 H14 Z' fill='#4f86a8' opacity='0.85'/>"
         "<g stroke='#e8f4fa' stroke-width='1.3' stroke-linecap='round' fill='none'><path d='M12 138 q5 -4 10 0'/>"
         "<path d='M58 137 q5 -4 10 0'/><path d='M30 141 q5 -2 10 0'/></g>"
         "<g fill='#e8f4fa'><circle cx='13' cy='132' r='1.3'/><circle cx='68' cy='131' r='1.3'/>"
         "<circle cx='10' cy='128' r='0.9'/></g>";
  return out;
}

std::string PanelHostile() {
  std::string out = Tiles({"hhp", "php", "ppp", "hpp", "pph", "ppp", "phh", "ppp"});
  // A translucent red wash over the tiles.
  out += "<rect width='80' height='240' fill='#c4502c' opacity='0.42'/>";
  // A ridge with two riders watching, and smoke signals rising from beyond it.
  out += "<path d='M-4 120 C14 96 34 92 50 102 C62 108 72 100 84 96 V136 C60 128 24 134 -4 140 Z' fill='#a8704a' "
         "stroke='#5e3a20' stroke-width='1.4'/><path d='M-4 134 C24 128 60 122 84 130' fill='none' stroke='#7a4a2c' "
         "stroke-width='1.2' opacity='0.6'/><path d='M6 110 C16 100 28 96 40 98' fill='none' stroke='#d2a878' stroke-width='1.6' "
         "stroke-linecap='round'/>";
  // Separate puffs, each a little cloud: rims first, then fills, so the outline wraps the whole puff.
  const double puffs[][3] = {{53, 78, 5.5}, {50, 58, 7}, {55, 36, 6.5}, {51, 16, 5}};
  std::string rims, fills;
  for (const auto& p : puffs) {
    const double r = p[2];
    // Each puff is three circles: a main one and two smaller at its sides. The puff at (50, 58)
    // with r 7 gives circles at (50, 58) r 7, (44.4, 59.75) r 5.04 and (55.6, 59.4) r 5.25. Each
    // rim circle is 1.1 px larger.
    const double parts[][3] = {{0, 0, 1.0}, {-r * 0.8, r * 0.25, 0.72}, {r * 0.8, r * 0.2, 0.75}};
    for (const auto& q : parts) {
      rims += SvgF("<circle cx='{}' cy='{}' r='{}' fill='#8a7e78'/>", p[0] + q[0], p[1] + q[1], r * q[2] + 1.1);
      fills += SvgF("<circle cx='{}' cy='{}' r='{}' fill='#f2ede6'/>", p[0] + q[0], p[1] + q[1], r * q[2]);
    }
    // A shading curve across the lower part of each puff, drawn with the fills so it sits on top.
    fills += SvgF("<path d='M{} {} q{} {} {} 0' fill='none' stroke='#c8bcb2' stroke-width='1.2' stroke-linecap='round'/>",
                  p[0] - r * 0.9, p[1] + r * 0.55, r * 0.9, r * 0.45, r * 1.8);
  }
  // All rims go before all fills, so overlapping puffs merge into one column with a single
  // outline.
  out += rims + fills;
  // A small flame at the foot of the smoke column.
  out += "<path d='M50 96 l3 -7 l3 7 Z' fill='#f09030' stroke='#8a3a14' stroke-width='0.8'/>";
  for (int i = 0; i < 2; ++i) {
    // Two riders 18 px apart, the second standing 2 px higher on the ridge.
    const double x = 14 + i * 18, y = 98 - i * 2;
    out += SvgF("<g transform='translate({} {})' fill='#3b2a24'>"
                "<path d='M-7 0 C-7 -4 -3 -5 2 -5 L5 -9 L7 -8 L5 -4 C6 -2 6 0 5 1 L5 6 H4 L3 1 H-4 L-5 6 H-6 Z'/>"
                "<path d='M-1 -5 L-2 -11 C-2 -13 1 -13 1 -11 L1 -5 Z'/><circle cx='-0.5' cy='-14' r='2'/>"
                "<path d='M-1 -16 L-3 -20' stroke='#3b2a24' stroke-width='1.2'/></g>",
                x, y);
  }
  out += Route({{40, 226}, {40, 190}, {40, 160}});
  out += SvgUse("icoWagon", 22, 200, 36, 36);
  return out;
}

std::string PanelDestination() {
  // No tiles here: a dusk sky, sun, hills and the town.
  std::string out = "<rect width='80' height='240' fill='url(#duskPanel)'/>";
  out += "<circle cx='44' cy='112' r='34' fill='url(#panelSun)'/>";
  out += "<path d='M0 120 L16 104 L28 112 L44 98 L60 110 L80 100 V140 H0 Z' fill='#a07a8a'/>"
         "<path d='M0 134 C20 128 50 130 80 126 V240 H0 Z' fill='#8f9a42'/>"
         "<path d='M0 170 C20 164 50 168 80 162 V240 H0 Z' fill='#7d8a3c'/>";
  out += SvgUse("placeTown", 2, 106, 76, 76);
  // The page is one still picture, so the flag is posed at the fixed phase 0.2.
  out += WavingFlag(62, 118, 30, 0.2, 0.7);
  out += Route({{40, 236}, {40, 200}, {40, 180}});
  out += SvgUse("icoWagon", 22, 196, 36, 36);
  return out;
}

// Array order fixes which area each panel fills, left to right.
std::string Panels() {
  const std::string panels[kPanelCount] = {PanelMove(),       PanelTurns(), PanelStatusBar(),   PanelTreasure(),
                                           PanelSettlement(), PanelRiver(), PanelHostile(), PanelDestination()};
  std::string out;
  for (int k = 0; k < kPanelCount; ++k) {
    const int x = PanelLeft(k);
    // The visible frame is inset 3 px on each side, 74 px wide. The content itself is translated
    // to the area's left edge x.
    const int left = x + kPanelInset, width = kPanelWidth - 2 * kPanelInset;
    // The shadow is offset 2 px right and 4 px down from the frame.
    out += SvgF("<rect x='{}' y='{}' width='{}' height='{}' fill='#3b2414' opacity='0.35' rx='2'/>", left + 2,
                kPanelTop + 4, width, kPanelHeight);
    // The panelClip rectangle applies in the group's coordinates after the translate. It trims
    // each panel to x 3..77 and y 0..240 of its area.
    out += SvgF("<g transform='translate({} {})' clip-path='url(#panelClip)'>{}</g>", x, kPanelTop, panels[k]);
    out += SvgF("<rect x='{}' y='{}' width='{}' height='{}' fill='none' stroke='#3b2414' stroke-width='2'/>"
                "<rect x='{}' y='{}' width='{}' height='{}' fill='none' stroke='#f3e3c0' stroke-width='1' opacity='0.5'/>",
                left + 1, kPanelTop + 1, width - 2, kPanelHeight - 2, left + 2.5, kPanelTop + 2.5, width - 5,
                kPanelHeight - 5);
    // Brass tacks hold each picture to the rail.
    for (const int dx : {kPanelInset + 6, kPanelWidth - kPanelInset - 6}) {
      // Tacks sit 9 px in from each side of the area and 4 px above the panel top, each with a
      // small highlight offset up and left.
      out += SvgF("<circle cx='{}' cy='{}' r='2.6' fill='#e0b040' stroke='#6b4a10' stroke-width='0.9'/>"
                  "<circle cx='{}' cy='{}' r='0.9' fill='#fff2a8'/>",
                  x + dx, kPanelTop - 4, x + dx - 0.7, kPanelTop - 4.7);
    }
  }
  return out;
}

std::string Page() {
  // Only a ruled border above and below the rail, so the text areas stay calm.
  std::string out = ParchmentPage();
  // The rail band spans y 162 to 434, with dark rules on both edges and a lighter line just under
  // the top one.
  out += "<rect x='0' y='162' width='800' height='272' fill='url(#rail)'/>"
         "<path d='M0 162.5 H800 M0 433.5 H800' stroke='#3b2414' stroke-width='2'/>"
         "<path d='M0 165 H800' stroke='#b8864c' stroke-width='1.2'/>";
  for (int i = 0; i < 9; ++i) {
    // Nine wood-grain lines, 29 px apart from y 175, with jitter hashed from the fixed seed 41.
    const double y = 175 + i * 29 + 6 * Hash01(i, 0, 41);
    out += SvgF("<path d='M0 {} C200 {} 400 {} 800 {}' fill='none' stroke='#6b4220' stroke-width='1' opacity='0.5'/>", y,
                y - 3, y + 4, y - 1);
  }
  // A wagon-wheel emblem on the rail's free left end.
  out += "<g transform='translate(44 298)'><circle r='27' fill='none' stroke='#3b2414' stroke-width='7'/>"
         "<circle r='27' fill='none' stroke='#b07a40' stroke-width='4'/>";
  // Eight spokes at 45° steps run from radius 6 to 24. Each is drawn dark and wide, then light and
  // narrow, so it reads as outlined.
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265 / 4;
    out += SvgF("<path d='M{} {} L{} {}' stroke='#3b2414' stroke-width='4' stroke-linecap='round'/>"
                "<path d='M{} {} L{} {}' stroke='#c89a5a' stroke-width='2' stroke-linecap='round'/>",
                std::cos(a) * 6, std::sin(a) * 6, std::cos(a) * 24, std::sin(a) * 24, std::cos(a) * 6, std::sin(a) * 6,
                std::cos(a) * 24, std::sin(a) * 24);
  }
  // The hub covers the inner spoke ends and closes the group opened above.
  out += "<circle r='7' fill='#e0b040' stroke='#3b2414' stroke-width='2'/><circle r='2.5' fill='#6b4a10'/></g>";
  return out;
}

}  // namespace

Picture DrawTutorialPage(const std::string& library) {
  // The clip rectangle sets x but not y, so it starts at the panel top and spans the full 240 px
  // height.
  const std::string defs = library + kParchmentPageDefs + kPageDefs +
                           SvgF("<clipPath id='panelClip'><rect x='{}' width='{}' height='{}'/></clipPath>", kPanelInset,
                                kPanelWidth - 2 * kPanelInset,
                                kPanelHeight);
  // The page goes first and the panels after, so they sit over the rail.
  Picture page = RenderSvg(SvgDocument(800, 600, defs, Page() + Panels()), 800, 600, "tutorial");
  // Fixed grain seed and strength, then a vignette towards a wood brown. The result is one
  // picture, not a strip.
  PaperGrain(page, 0.06, 23);
  Vignette(page, 0.3, HexColor(0x8a5a2b));
  return page;
}

}  // namespace GameData::SceneKit
