// Writes the event cards' frames as SVG text; the corner ornament is drawn once
// at the top-left and mirrored into the other corners.
#include "tools/game_data/event_frame_svg.h"

#include <sstream>

namespace GameData {

namespace {

// Places the group `id` (drawn for the top-left corner) in all four corners.
std::string FourCorners(const std::string& id, int w, int h) {
  // Emits four use references to one defs group. The first is unchanged for the top-left corner.
  // Then it is translated by w and flipped with scale(-1,1) for top-right, translated by h and
  // flipped with scale(1,-1) for bottom-left, and both for bottom-right. A point at (9,9) in the
  // group therefore lands at (w-9,9), (9,h-9) and (w-9,h-9).
  std::ostringstream s;
  s << "<use href='#" << id << "'/>"
    << "<use href='#" << id << "' transform='translate(" << w << ",0) scale(-1,1)'/>"
    << "<use href='#" << id << "' transform='translate(0," << h << ") scale(1,-1)'/>"
    << "<use href='#" << id << "' transform='translate(" << w << "," << h << ") scale(-1,-1)'/>";
  return s.str();
}

// An axis-aligned rectangle inset by `inset` from the card's edges.
std::string InsetRect(double inset, int w, int h, double rx, const std::string& style) {
  // Width and height shrink by twice the inset so the rectangle stays centred. On a 400-wide card,
  // inset 8.5 gives x 8.5 and width 383. rx rounds its corners.
  std::ostringstream s;
  s << "<rect x='" << inset << "' y='" << inset << "' width='" << w - 2 * inset << "' height='" << h - 2 * inset
    << "' rx='" << rx << "' " << style << "/>";
  return s.str();
}

// Builds a closed diamond from its left, top, right and bottom tips, each halfW or halfH from the
// centre. Swapping halfW and halfH turns a flat bead into an upright one, as the side beads do.
std::string Lozenge(double cx, double cy, double halfW, double halfH, const std::string& style) {
  std::ostringstream s;
  s << "<path d='M" << cx - halfW << ' ' << cy << " L" << cx << ' ' << cy - halfH << " L" << cx + halfW << ' ' << cy
    << " L" << cx << ' ' << cy + halfH << "Z' " << style << "/>";
  return s.str();
}

// Drawn in top-left coordinates only, since FourCorners mirrors it into the other corners. Its id
// must match the name StandardFrameSvg passes to FourCorners.
constexpr const char* kStandardCorner =
    "<g id='corner'>"
    "<path d='M14 31 C14 21 21 14 31 14' fill='none' stroke='#6b4220' stroke-width='1' stroke-linecap='round'/>"
    "<path d='M31 14 c3 0 4 3 2 4 c-1.5 0.6 -2.5 -0.6 -1.8 -1.6' fill='none' stroke='#6b4220' stroke-width='0.9'/>"
    "<path d='M14 31 c0 3 3 4 4 2 c0.6 -1.5 -0.6 -2.5 -1.6 -1.8' fill='none' stroke='#6b4220' stroke-width='0.9'/>"
    "<path d='M13.5 13.5 q7 0.5 8.5 8.5 q-8 -1.5 -8.5 -8.5z' fill='#8a5a2b' stroke='#4a2c14' stroke-width='0.6'/>"
    "<path d='M8.5 3 L14 8.5 L8.5 14 L3 8.5Z' fill='#e8d2a6' stroke='#4a2c14' stroke-width='0.9'/>"
    "<path d='M8.5 5.8 L11.2 8.5 L8.5 11.2 L5.8 8.5Z' fill='#8a5a2b'/>"
    "</g>";

// The rosette fills refer to goldBar and goldBoss by id, so the gradients must stay in this defs
// block. With default bounding-box units, each gradient stretches over whichever shape uses it.
constexpr const char* kLegendaryDefs =
    "<linearGradient id='band' x1='0' y1='0' x2='1' y2='1'>"
    "<stop offset='0' stop-color='#9a6a35'/><stop offset='0.5' stop-color='#6b4220'/>"
    "<stop offset='1' stop-color='#4a2c14'/></linearGradient>"
    "<radialGradient id='goldBoss' cx='0.38' cy='0.35' r='0.7'>"
    "<stop offset='0' stop-color='#fff0a0'/><stop offset='0.45' stop-color='#ffd020'/>"
    "<stop offset='1' stop-color='#a8782a'/></radialGradient>"
    "<linearGradient id='goldBar' x1='0' y1='0' x2='0' y2='1'>"
    "<stop offset='0' stop-color='#ffe37a'/><stop offset='0.5' stop-color='#e0b040'/>"
    "<stop offset='1' stop-color='#9c6e22'/></linearGradient>"
    "<g id='rosette'>"
    "<path d='M22 48 C22 34 34 22 48 22' fill='none' stroke='#a8782a' stroke-width='1.4' stroke-linecap='round'/>"
    "<path d='M48 22 c4 0 5 4 2.5 5.5 c-2 0.8 -3.2 -0.8 -2.2 -2' fill='none' stroke='#a8782a' stroke-width='1.2'/>"
    "<path d='M22 48 c0 4 4 5 5.5 2.5 c0.8 -2 -0.8 -3.2 -2 -2.2' fill='none' stroke='#a8782a' stroke-width='1.2'/>"
    "<path d='M20 20 q10 1 12 12 q-11 -2 -12 -12z' fill='url(#goldBar)' stroke='#6b4220' stroke-width='0.7'/>"
    "<circle cx='9' cy='9' r='10' fill='url(#goldBoss)' stroke='#4a2c14' stroke-width='1.1'/>"
    "<g fill='#8a5a2b' stroke='#4a2c14' stroke-width='0.5'>"
    "<ellipse cx='9' cy='4.6' rx='2' ry='3.4'/><ellipse cx='9' cy='13.4' rx='2' ry='3.4'/>"
    "<ellipse cx='4.6' cy='9' rx='3.4' ry='2'/><ellipse cx='13.4' cy='9' rx='3.4' ry='2'/></g>"
    "<circle cx='9' cy='9' r='2' fill='#ffd020' stroke='#4a2c14' stroke-width='0.6'/>"
    "</g>";

}  // namespace

// Shapes paint in document order: outer rule, inner rule, the corner ornaments, then the beads
// over them. The same w and h serve as pixel size and viewBox, so one SVG unit is one card pixel.
std::string StandardFrameSvg(int w, int h) {
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='0 0 " << w << ' '
    << h << "'><defs>" << kStandardCorner << "</defs>"
    << InsetRect(8.5, w, h, 3, "fill='none' stroke='#4a2c14' stroke-width='1.5'")
    << InsetRect(12.0, w, h, 2, "fill='none' stroke='#6b4220' stroke-width='0.75'")
    << FourCorners("corner", w, h);
  // Small beads halfway along each side tie the two rules together.
  const std::string bead = "fill='#8a5a2b' stroke='#4a2c14' stroke-width='0.7'";
  // The beads sit at 10.25, halfway between the rules at 8.5 and 12, centred on each side. On a
  // 400 by 320 card the top bead is centred at (200, 10.25).
  s << Lozenge(w / 2.0, 10.25, 6, 3.2, bead) << Lozenge(w / 2.0, h - 10.25, 6, 3.2, bead)
    << Lozenge(10.25, h / 2.0, 3.2, 6, bead) << Lozenge(w - 10.25, h / 2.0, 3.2, 6, bead) << "</svg>";
  return s.str();
}

// The band path is an outer rounded rectangle from 2 to w-2 with corner radius 7, followed by an
// inner one from 14 to w-14 with radius 2. The evenodd rule leaves the inner one unfilled, so only
// the ring between them is painted.
std::string LegendaryFrameSvg(int w, int h) {
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='0 0 " << w << ' '
    << h << "'><defs>" << kLegendaryDefs << "</defs>";
  // The leather band: the ring between two rounded rectangles.
  s << "<path fill-rule='evenodd' fill='url(#band)' d='M9 2 H" << w - 9 << " Q" << w - 2 << " 2 " << w - 2 << " 9 V"
    << h - 9 << " Q" << w - 2 << ' ' << h - 2 << ' ' << w - 9 << ' ' << h - 2 << " H9 Q2 " << h - 2 << " 2 " << h - 9
    << " V9 Q2 2 9 2Z M16 14 H" << w - 16 << " Q" << w - 14 << " 14 " << w - 14 << " 16 V" << h - 16 << " Q"
    << w - 14 << ' ' << h - 14 << ' ' << w - 16 << ' ' << h - 14 << " H16 Q14 " << h - 14 << " 14 " << h - 16
    << " V16 Q14 14 16 14Z'/>";
  // The gold rules at 2.75 and 13.6 lie just inside the band's edges at 2 and 14, and the brown
  // rule at 17.5 lies on the paper. The stud line at 8.2 follows the band's middle. A 0.1 dash
  // with round caps every 7.1 units draws separate dots.
  s << InsetRect(2.75, w, h, 6, "fill='none' stroke='#e0b040' stroke-width='1.5'")
    << InsetRect(13.6, w, h, 2.5, "fill='none' stroke='#e0b040' stroke-width='1.3'")
    << InsetRect(17.5, w, h, 2, "fill='none' stroke='#8a5a2b' stroke-width='0.8'")
    // A row of gold studs along the middle of the band.
    << InsetRect(8.2, w, h, 4,
                 "fill='none' stroke='#ffd020' stroke-width='1.8' stroke-linecap='round' "
                 "stroke-dasharray='0.1 7' opacity='0.9'");
  const std::string plate = "fill='url(#goldBar)' stroke='#4a2c14' stroke-width='1'";
  const std::string inlay = "fill='#6b4220'";
  // Each plate is a gold lozenge with a smaller brown inlay drawn over it at the same centre. The
  // plates straddle the band at 8 from each edge. The rosettes come last so they sit above the
  // band's corners.
  s << Lozenge(w / 2.0, 8, 30, 9, plate) << Lozenge(w / 2.0, 8, 16, 4, inlay)
    << Lozenge(w / 2.0, h - 8, 30, 9, plate) << Lozenge(w / 2.0, h - 8, 16, 4, inlay)
    << Lozenge(8, h / 2.0, 8, 24, plate) << Lozenge(8, h / 2.0, 3.5, 13, inlay)
    << Lozenge(w - 8, h / 2.0, 8, 24, plate) << Lozenge(w - 8, h / 2.0, 3.5, 13, inlay)
    << FourCorners("rosette", w, h) << "</svg>";
  return s.str();
}

}  // namespace GameData
