// The six wagon masters as painted bust portraits in oval frames, drawn from
// one parametric model (face, hair, hat, clothes, a telling prop) so they
// read as one set, plus the locked portrait and the status bar's strip.
#include <array>
#include <string>

#include "tools/game_data/art_families.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

// Width and height passed to RenderSvg for every portrait. It matches the 100-unit viewBox each
// SVG here declares, so one unit maps to one pixel.
constexpr int kSide = 100;

// Each Hat value picks one branch of HatShape. Each Hair value picks a back layer in HairBack and
// a front layer in HairFront, and each Prop picks one PropShape drawing.
enum class Hat { Bowler, Bonnet, RangerBrim, FurCap, SlouchHat, FlowerHat };
enum class Hair { ShortGrey, Braids, TiedBack, LongDark, ShortBrown, RedCurls };
enum class Prop { WatchChain, WheatSheaf, Bandana, Compass, Whip, Horseshoe };

// One row of the parametric model. The string fields are SVG colour values that Fmt substitutes
// into templates, and the enums and flags choose which fragments PortraitSvg stacks.
struct Master {
  const char* backdrop;  // sky colour behind the bust
  const char* skin;
  // Substituted for {shade}. It colours the shaded right of the face, the right ear, the neck and
  // the nose line, matching light from the top-left.
  const char* skinShade;
  const char* hairColor;
  Hair hair;
  Hat hat;
  // Substituted for {hat}; only HatShape uses it.
  const char* hatColor;
  const char* coat;
  // Substituted for {coatShade}, the shaded right side of the coat in Body.
  const char* coatShade;
  const char* shirt;
  // Selects the shirt-coloured neckline in Body instead of the collar triangle, and adds lashes in
  // Face.
  bool woman;
  bool beard;
  bool mustache;
  bool spectacles;
  Prop prop;
};

// Ben the banker, Fran the farmer, Rita the ranger, Pete the pathfinder,
// Wally the wagoneer and Lucky Lucy, in wagon master order.
constexpr std::array<Master, 6> kMasters = {{
    {"#bcd2dc", "#f0c9a0", "#d5a57c", "#c8c4bc", Hair::ShortGrey, Hat::Bowler, "#2c2624", "#2e3140", "#1d1f2a",
     "#f4efe4", false, false, true, true, Prop::WatchChain},
    {"#d8e6b0", "#f6d2ae", "#dfae88", "#b06a2c", Hair::Braids, Hat::Bonnet, "#e8d9a8", "#6f8fc0", "#50709e",
     "#f4efe4", true, false, false, false, Prop::WheatSheaf},
    {"#e6cfa0", "#d9a47a", "#b98058", "#5a3a22", Hair::TiedBack, Hat::RangerBrim, "#7a5a32", "#a8784a", "#80582f",
     "#d8c8a0", true, false, false, false, Prop::Bandana},
    {"#bcd6c4", "#e8b68c", "#c78e66", "#3a2618", Hair::LongDark, Hat::FurCap, "#8a6038", "#5d6e3a", "#44522a",
     "#cfbf98", false, true, false, false, Prop::Compass},
    {"#d8c0a4", "#eab890", "#c99168", "#7a4a26", Hair::ShortBrown, Hat::SlouchHat, "#5a4030", "#8e3a2a", "#6a2a1e",
     "#e6dcc4", false, true, true, false, Prop::Whip},
    {"#e4d0e8", "#f8d6b8", "#e0b090", "#c8502a", Hair::RedCurls, Hat::FlowerHat, "#3e7a4a", "#7a3a6a", "#5a2850",
     "#f4efe4", true, false, false, false, Prop::Horseshoe},
}};

std::string Fmt(const char* pattern, const Master& m) {
  // Replaces {skin} style keys with the master's colours.
  std::string out = pattern;
  // No key occurs inside another, so the order of this table does not change the result. Braces
  // holding any other name are left as written.
  const std::pair<const char*, const char*> keys[] = {
      {"{skin}", m.skin},   {"{shade}", m.skinShade}, {"{hair}", m.hairColor}, {"{hat}", m.hatColor},
      {"{coat}", m.coat},   {"{coatShade}", m.coatShade}, {"{shirt}", m.shirt}, {"{sky}", m.backdrop},
  };
  for (const auto& [key, value] : keys) {
    // Every occurrence of a key is replaced. The search resumes at the start of the inserted
    // value, which moves on only because no colour value contains a key.
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at)) {
      out.replace(at, std::string(key).size(), value);
    }
  }
  return out;
}

// Hair that falls behind the head is drawn first, so the body and face cover its inner edge.
// ShortGrey and ShortBrown have no back layer and give an empty string.
std::string HairBack(const Master& m) {
  switch (m.hair) {
    case Hair::Braids:
      return Fmt("<path d='M32 44 Q28 62 30 80 L36 80 Q36 62 38 46 Z M68 44 Q72 62 70 80 L64 80 Q64 62 62 46 Z' "
                 "fill='{hair}' stroke='#3b2414' stroke-width='1'/>"
                 "<circle cx='33' cy='80' r='3' fill='#c84a3a'/><circle cx='67' cy='80' r='3' fill='#c84a3a'/>", m);
    case Hair::LongDark:
      return Fmt("<path d='M31 40 Q26 66 34 78 L66 78 Q74 66 69 40 Z' fill='{hair}' stroke='#3b2414' "
                 "stroke-width='1'/>", m);
    case Hair::RedCurls:
      return Fmt("<g fill='{hair}' stroke='#3b2414' stroke-width='1'><circle cx='31' cy='50' r='7'/>"
                 "<circle cx='69' cy='50' r='7'/><circle cx='30' cy='62' r='7'/><circle cx='70' cy='62' r='7'/>"
                 "<circle cx='33' cy='72' r='6'/><circle cx='67' cy='72' r='6'/></g>", m);
    case Hair::TiedBack:
      return Fmt("<path d='M63 46 Q74 52 72 66 Q68 58 62 54 Z' fill='{hair}' stroke='#3b2414' stroke-width='1'/>", m);
    default:
      return "";
  }
}

// The neck rectangle spans y 64 to 77 in the shade tone. Its top lies under the face ellipse drawn
// later (cy 50, ry 19, bottom at 69), so only the lower neck shows.
std::string Body(const Master& m) {
  std::string svg = Fmt(
      // Shoulders and coat, lit from the top-left.
      "<path d='M14 100 Q16 80 34 74 L50 80 L66 74 Q84 80 86 100 Z' fill='{coat}' stroke='#3b2414' "
      "stroke-width='1.5'/>"
      "<path d='M66 74 Q84 80 86 100 L70 100 Q72 86 64 78 Z' fill='{coatShade}'/>"
      "<path d='M40 76 L50 92 L60 76 L56 74 L50 80 L44 74 Z' fill='{shirt}' stroke='#3b2414' stroke-width='1'/>"
      "<rect x='44' y='64' width='12' height='13' fill='{shade}'/>",
      m);
  // Women get a shirt-coloured curve along the neckline; others get a small dark red triangle at
  // the collar.
  if (m.woman) {
    svg += Fmt("<path d='M40 76 Q50 84 60 76' fill='none' stroke='{shirt}' stroke-width='3'/>", m);
  } else {
    svg += "<path d='M46 78 L50 86 L54 78 Z' fill='#7a2a20' stroke='#3b2414' stroke-width='0.8'/>";
  }
  return svg;
}

// Draws the face ellipse with its right side shaded, the left ear in skin and the right in shade,
// eyes with white catchlights, brows in the hair colour, nose, mouth and blush. The optional parts
// below are appended in order, so each paints over the earlier ones.
std::string Face(const Master& m) {
  std::string svg = Fmt(
      "<ellipse cx='50' cy='50' rx='16' ry='19' fill='{skin}' stroke='#3b2414' stroke-width='1.5'/>"
      "<path d='M58 36 Q68 48 62 64 Q58 68 52 69 Q62 58 58 36 Z' fill='{shade}' opacity='0.6'/>"
      "<ellipse cx='34' cy='52' rx='3' ry='5' fill='{skin}' stroke='#3b2414' stroke-width='1'/>"
      "<ellipse cx='66' cy='52' rx='3' ry='5' fill='{shade}' stroke='#3b2414' stroke-width='1'/>"
      // Eyes, brows, nose and a friendly mouth.
      "<ellipse cx='44' cy='49' rx='2.2' ry='2.6' fill='#2a1a10'/><ellipse cx='56' cy='49' rx='2.2' ry='2.6' "
      "fill='#2a1a10'/><circle cx='44.8' cy='48.2' r='0.8' fill='#fff'/><circle cx='56.8' cy='48.2' r='0.8' "
      "fill='#fff'/>"
      "<path d='M40 44 Q44 41.5 48 43.5 M52 43.5 Q56 41.5 60 44' fill='none' stroke='{hair}' stroke-width='1.8' "
      "stroke-linecap='round'/>"
      "<path d='M50 50 Q48 56 50 58 Q52 58.5 53 57' fill='none' stroke='{shade}' stroke-width='1.4'/>"
      "<path d='M44 62 Q50 66.5 56 62' fill='none' stroke='#8a3a2a' stroke-width='1.6' stroke-linecap='round'/>"
      "<ellipse cx='41' cy='58' rx='3' ry='1.8' fill='#e88a7a' opacity='0.45'/><ellipse cx='59' cy='58' rx='3' "
      "ry='1.8' fill='#e88a7a' opacity='0.45'/>",
      m);
  // The beard is drawn after the mouth and covers the lower face; the mustache, appended next,
  // sits on top of it.
  if (m.beard) {
    svg += Fmt("<path d='M35 56 Q36 72 50 74 Q64 72 65 56 Q60 66 56 63 Q50 67 44 63 Q40 66 35 56 Z' "
               "fill='{hair}' stroke='#3b2414' stroke-width='1'/>", m);
  }
  if (m.mustache) {
    svg += Fmt("<path d='M42 61 Q46 57 50 59.5 Q54 57 58 61 Q54 60 50 61.5 Q46 60 42 61 Z' fill='{hair}' "
               "stroke='#3b2414' stroke-width='0.8'/>", m);
  }
  // Rims are centred on the pupils at (44, 49) and (56, 49), with a bridge between them. The
  // colours are fixed, so no Fmt is needed.
  if (m.spectacles) {
    svg += "<g fill='#cfe4ee' fill-opacity='0.35' stroke='#8a6a2a' stroke-width='1.2'><circle cx='44' cy='49' "
           "r='4.2'/><circle cx='56' cy='49' r='4.2'/></g><path d='M48.2 49 L51.8 49' stroke='#8a6a2a' "
           "stroke-width='1.2'/>";
  }
  // Two short strokes at the outer corners of the eyes.
  if (m.woman) {
    svg += "<path d='M41 46.5 L39.5 45.5 M59 46.5 L60.5 45.5' stroke='#2a1a10' stroke-width='1'/>";
  }
  return svg;
}

// Hair over the forehead, drawn after Face and before HatShape so the hat overlaps it. Every Hair
// value has a case, so the final return runs only for a value outside the enum.
std::string HairFront(const Master& m) {
  switch (m.hair) {
    case Hair::ShortGrey:
      return Fmt("<path d='M34 48 Q33 36 40 33 L36 50 Z M66 48 Q67 36 60 33 L64 50 Z' fill='{hair}' "
                 "stroke='#3b2414' stroke-width='0.8'/>", m);
    case Hair::Braids:
    case Hair::TiedBack:
    case Hair::LongDark:
    case Hair::ShortBrown:
      return Fmt("<path d='M34 46 Q36 32 50 31 Q64 32 66 46 Q60 38 50 38 Q40 38 34 46 Z' fill='{hair}' "
                 "stroke='#3b2414' stroke-width='1'/>", m);
    case Hair::RedCurls:
      return Fmt("<g fill='{hair}' stroke='#3b2414' stroke-width='0.8'><circle cx='38' cy='38' r='6'/>"
                 "<circle cx='46' cy='35' r='6'/><circle cx='55' cy='35' r='6'/><circle cx='62' cy='39' r='6'/></g>",
                 m);
  }
  return "";
}

// Each hat draws its own crown, brim or band. Some add more: the bonnet carries red strokes
// running down to y 72, and the fur cap a shape hanging down its right side.
std::string HatShape(const Master& m) {
  switch (m.hat) {
    case Hat::Bowler:
      return Fmt("<ellipse cx='50' cy='35' rx='22' ry='4.5' fill='{hat}' stroke='#3b2414' stroke-width='1.2'/>"
                 "<path d='M36 35 Q35 18 50 17 Q65 18 64 35 Z' fill='{hat}' stroke='#3b2414' stroke-width='1.2'/>"
                 "<path d='M36 31 L64 31 L64 34 L36 34 Z' fill='#5a2a20'/>"
                 "<path d='M41 22 Q45 19 50 19' stroke='#6a625c' stroke-width='2' fill='none'/>", m);
    case Hat::Bonnet:
      return Fmt("<path d='M28 54 Q24 24 50 20 Q76 24 72 54 Q66 36 50 35 Q34 36 28 54 Z' fill='{hat}' "
                 "stroke='#3b2414' stroke-width='1.3'/><path d='M32 46 Q50 26 68 46' fill='none' stroke='#c8b070' "
                 "stroke-width='1.2'/><path d='M36 62 Q40 70 46 72 M64 62 Q60 70 54 72' stroke='#c84a3a' "
                 "stroke-width='2' fill='none'/>", m);
    case Hat::RangerBrim:
      return Fmt("<ellipse cx='50' cy='36' rx='30' ry='6' fill='{hat}' stroke='#3b2414' stroke-width='1.3'/>"
                 "<path d='M36 36 Q36 20 44 18 L50 22 L56 18 Q64 20 64 36 Z' fill='{hat}' stroke='#3b2414' "
                 "stroke-width='1.3'/><path d='M36 32 L64 32 L64 35 L36 35 Z' fill='#3a2a1a'/>"
                 "<path d='M40 24 Q44 20 48 21' stroke='#9a7a4a' stroke-width='1.8' fill='none'/>", m);
    case Hat::FurCap:
      return Fmt("<path d='M33 40 Q32 20 50 19 Q68 20 67 40 Z' fill='{hat}' stroke='#3b2414' stroke-width='1.3'/>"
                 "<path d='M36 26 L40 30 M44 22 L46 27 M54 22 L53 27 M62 26 L59 30' stroke='#5a3a1e' "
                 "stroke-width='1.5'/><path d='M66 34 Q80 44 76 66 Q74 58 70 56 Q74 46 64 40 Z' fill='#6a4a28' "
                 "stroke='#3b2414' stroke-width='1'/><path d='M72 50 L76 52 M73 58 L76 60' stroke='#2a1a10' "
                 "stroke-width='2'/>", m);
    case Hat::SlouchHat:
      return Fmt("<path d='M20 40 Q50 30 80 40 Q74 44 50 40 Q28 44 20 40 Z' fill='{hat}' stroke='#3b2414' "
                 "stroke-width='1.3'/><path d='M34 39 Q34 20 50 20 Q66 20 66 39 Z' fill='{hat}' "
                 "stroke='#3b2414' stroke-width='1.3'/><path d='M45 21 Q50 26 55 21' stroke='#3a2618' "
                 "stroke-width='1.5' fill='none'/>", m);
    case Hat::FlowerHat:
      return Fmt("<ellipse cx='50' cy='34' rx='26' ry='6' fill='{hat}' stroke='#3b2414' stroke-width='1.2'/>"
                 "<path d='M37 34 Q38 20 50 20 Q62 20 63 34 Z' fill='{hat}' stroke='#3b2414' stroke-width='1.2'/>"
                 // A four-leaf clover pinned to the band: Lucy's luck.
                 "<g transform='translate(60 29)' stroke='#1e4a22' stroke-width='0.7'><circle cx='-2.5' cy='-2.5' "
                 "r='2.6' fill='#5cc060'/><circle cx='2.5' cy='-2.5' r='2.6' fill='#5cc060'/><circle cx='-2.5' "
                 "cy='2.5' r='2.6' fill='#5cc060'/><circle cx='2.5' cy='2.5' r='2.6' fill='#5cc060'/></g>", m);
  }
  return "";
}

// Props use fixed colours and so skip Fmt. They are the last layer inside the bust group, over the
// clothes and face.
std::string PropShape(const Master& m) {
  switch (m.prop) {
    case Prop::WatchChain:
      // The dollar sign is SVG text in the named font family, not a path.
      return "<path d='M56 88 Q64 92 70 88' fill='none' stroke='#e0b040' stroke-width='1.5'/>"
             "<circle cx='71' cy='88' r='3.4' fill='#f0c850' stroke='#6a4a10' stroke-width='1'/>"
             "<text x='24' y='97' font-family='Roboto Slab' font-weight='bold' font-size='11' fill='#e0b040' "
             "stroke='#3b2414' stroke-width='0.6'>$</text>";
    case Prop::WheatSheaf:
      return "<g stroke='#8a6a20' stroke-width='1.2'><path d='M74 100 L80 70 M78 100 L84 72 M82 100 L86 74'/></g>"
             "<g fill='#e8c050' stroke='#8a6a20' stroke-width='0.7'><ellipse cx='80' cy='68' rx='2.4' ry='5'/>"
             "<ellipse cx='84.5' cy='70' rx='2.4' ry='5'/><ellipse cx='87' cy='73' rx='2.2' ry='4.5'/></g>";
    case Prop::Bandana:
      return "<path d='M38 72 Q50 82 62 72 L58 80 L50 86 L42 80 Z' fill='#c23a2a' stroke='#3b2414' "
             "stroke-width='1'/><circle cx='46' cy='78' r='0.9' fill='#fff'/><circle cx='54' cy='78' r='0.9' "
             "fill='#fff'/><path d='M20 86 L28 84 M19 90 L27 89 M20 94 L28 94' stroke='#d8b070' stroke-width='1.5'/>";
    case Prop::Compass:
      return "<circle cx='26' cy='90' r='7' fill='#e0b040' stroke='#3b2414' stroke-width='1.2'/><circle cx='26' "
             "cy='90' r='5' fill='#f6ecd0'/><path d='M26 85.5 L27.5 90 L26 94.5 L24.5 90 Z' fill='#c23a2a'/>";
    case Prop::Whip:
      return "<path d='M84 100 L76 66 Q74 58 80 52 Q88 48 90 60' fill='none' stroke='#4a2c14' "
             "stroke-width='2.2' stroke-linecap='round'/><path d='M22 84 L30 100 M78 84 L70 100' stroke='#3a2a1a' "
             "stroke-width='2'/>";
    case Prop::Horseshoe:
      return "<path d='M46 84 Q46 94 50 94 Q54 94 54 84' fill='none' stroke='#c0c4c8' stroke-width='3'/>"
             "<path d='M46 84 Q46 94 50 94 Q54 94 54 84' fill='none' stroke='#3b2414' stroke-width='0.6'/>";
  }
  return "";
}

// The oval frame, the sky behind the bust and, when lit, a warm golden glow.
std::string Frame(const char* sky, bool lit) {
  // Defines the 'sky' gradient, which runs from a pale centre near the top-left out to the
  // master's backdrop. It also defines the 'oval' clip that PortraitSvg and LockedSvg apply to the
  // bust. Both use the same 44 by 46 ellipse around (50, 50).
  std::string svg =
      std::string("<defs><radialGradient id='sky' cx='0.35' cy='0.3' r='0.8'><stop offset='0' stop-color='#fff8e8'/>"
                  "<stop offset='1' stop-color='") + sky + "'/></radialGradient><clipPath id='oval'><ellipse "
                  "cx='50' cy='50' rx='44' ry='46'/></clipPath></defs>"
                  "<rect width='100' height='100' rx='10' fill='#5a3a1e'/>"
                  "<rect x='2' y='2' width='96' height='96' rx='9' fill='#8a5a2b' stroke='#3b2414' stroke-width='1.5'/>"
                  "<path d='M4 12 Q4 4 12 4 L88 4' stroke='#c08a50' stroke-width='2' fill='none'/>"
                  "<ellipse cx='50' cy='50' rx='44' ry='46' fill='url(#sky)'/>";
  // The glow is a translucent gold layer over the sky, beneath the bust drawn afterwards.
  if (lit) {
    svg += "<ellipse cx='50' cy='50' rx='44' ry='46' fill='#ffe080' opacity='0.35'/>";
  }
  return svg;
}

// The rim is drawn after the clipped bust so it hides the cut edge. When lit, it turns gold and
// thicker and gains a pale outer ring of radii 47 by 48.5, which still fits inside the 100 by 100
// square.
std::string FrameRim(bool lit) {
  return std::string("<ellipse cx='50' cy='50' rx='44' ry='46' fill='none' stroke='") +
         (lit ? "#ffd020" : "#3b2414") + "' stroke-width='" + (lit ? "3.5" : "2.5") + "'/>" +
         (lit ? "<ellipse cx='50' cy='50' rx='47' ry='48.5' fill='none' stroke='#fff0a0' stroke-width='1.2' "
                "opacity='0.8'/>"
              : "");
}

// Layers paint in this order: frame and sky, then hair back, body, face, hair front, hat and prop
// inside the oval clip, then the rim. The inner transform scales by 1.14 about (50, 100) and then
// moves down 2. The face centre (50, 50) becomes (0, -50), then (0, -57), then (50, 45), so the
// bust grows and rises 5 units.
std::string PortraitSvg(const Master& m, bool lit) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>" +
         Frame(m.backdrop, lit) + "<g clip-path='url(#oval)'><g transform='translate(50 102) scale(1.14) translate(-50 -100)'>" + HairBack(m) + Body(m) + Face(m) + HairFront(m) +
         HatShape(m) + PropShape(m) + "</g></g>" + FrameRim(lit) + "</svg>";
}

// A master not yet unlocked: a dark silhouette behind a padlock.
std::string LockedSvg() {
  // The silhouette is the face ellipse, the coat outline and a brimmed hat in one flat colour,
  // drawn without the scale transform. It sits over a grey backdrop inside an unlit rim.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>" +
         Frame("#8c8478", false) +
         "<g clip-path='url(#oval)' fill='#4a4038'><ellipse cx='50' cy='50' rx='16' ry='19'/>"
         "<path d='M14 100 Q16 80 34 74 L66 74 Q84 80 86 100 Z'/><ellipse cx='50' cy='35' rx='26' ry='6'/>"
         "<path d='M37 35 Q38 19 50 19 Q62 19 63 35 Z'/></g>"
         "<g stroke='#3b2414' stroke-width='1.5'><path d='M41 56 L41 48 Q41 39 50 39 Q59 39 59 48 L59 56' "
         "fill='none' stroke='#c8ccd0' stroke-width='4'/><rect x='36' y='55' width='28' height='22' rx='3' "
         "fill='#d8a840'/><circle cx='50' cy='64' r='3' fill='#3b2414'/><path d='M50 66 L50 71' "
         "stroke-width='2.5'/></g>" + FrameRim(false) + "</svg>";
}

}  // namespace

// For each master in kMasters order, renders an unlit and a lit portrait and joins them side by
// side into one 200 by 100 picture. The unlit one is also kept for the combined strip.
ArtOutput MakePortraitArt(const ArtSources&) {
  ArtOutput out;
  std::vector<Picture> strip;
  for (std::size_t i = 0; i < kMasters.size(); ++i) {
    const Picture plain = RenderSvg(PortraitSvg(kMasters[i], false), kSide, kSide, "portrait");
    const Picture lit = RenderSvg(PortraitSvg(kMasters[i], true), kSide, kSide, "portrait");
    // A literal "0" precedes i + 1, giving IDB_WAGONMASTER_01 to IDB_WAGONMASTER_06.
    const std::string id = "IDB_WAGONMASTER_0" + std::to_string(i + 1);
    out[id] = MakeStrip({plain, lit}, 2, 1);
    strip.push_back(plain);
  }
  // Six unlit portraits in master order make a 600 by 100 strip. MakeStrip throws unless exactly
  // six equal-sized cells arrive, so this count must track kMasters.
  out["IDB_WAGONMASTER_B"] = MakeStrip(strip, 6, 1);
  // The locked portrait is a single 100 by 100 picture rather than an unlit and lit pair.
  out["IDB_WAGONMASTER_U"] = RenderSvg(LockedSvg(), kSide, kSide, "locked portrait");
  return out;
}

}  // namespace GameData
