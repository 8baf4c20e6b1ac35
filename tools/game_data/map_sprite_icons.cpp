// Map event tokens and the native trading post. A token is a parchment disc
// with a rim coloured by category and the category's symbol inside, so every
// pick-up reads as one kind of thing and its colour tells wagon, time,
// money, encounter, food or trade at a glance.
#include <array>
#include <string>
#include <vector>

#include "tools/game_data/map_sprite_effects.h"
#include "tools/game_data/map_sprite_parts.h"
#include "tools/game_data/svg_render.h"

namespace GameData::MapSprite {

namespace {

constexpr int kCell = 32;
constexpr int kSymbolSide = 19;

struct RimColours {
  const char* light;  // lit top-left of the rim
  const char* dark;   // shaded bottom-right
};

constexpr RimColours kWood{"#b07a44", "#6b4220"};
constexpr RimColours kBlue{"#6fa6c8", "#2f5a78"};
constexpr RimColours kGold{"#ffd86a", "#b8861c"};
constexpr RimColours kBrick{"#cc6a4c", "#86321e"};
constexpr RimColours kGreen{"#a9c46a", "#4f6a2a"};
constexpr RimColours kCopper{"#e89a4c", "#9a521c"};

struct IconDef {
  const char* symbol;
  RimColours rim;
};

// In the game's order of icon kinds.
constexpr std::array<IconDef, 12> kIcons{{
    {"wagon", kWood},
    {"hourglass", kBlue},
    {"pickaxe", kGold},
    {"herb_coin", kGold},
    {"pelt", kGold},
    {"trail_folk", kBrick},
    {"tipi_camp", kBrick},
    {"grain_sack", kGreen},
    {"antlers", kGreen},
    {"buffalo", kGreen},
    {"berries", kGreen},
    {"trade_swap", kCopper},
}};

std::string TokenSvg(const RimColours& rim) {
  return std::string(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">
  <defs>
    <linearGradient id="rim" x1="0.2" y1="0.1" x2="0.8" y2="0.9">
      <stop offset="0" stop-color=")svg") + rim.light + R"svg("/>
      <stop offset="1" stop-color=")svg" + rim.dark + R"svg("/>
    </linearGradient>
    <radialGradient id="face" cx="0.38" cy="0.34" r="0.75">
      <stop offset="0" stop-color="#fffaea"/><stop offset="0.6" stop-color="#f3e3c0"/>
      <stop offset="1" stop-color="#dcc394"/>
    </radialGradient>
  </defs>
  <circle cx="16" cy="15.5" r="12.4" fill="url(#rim)"/>
  <circle cx="16" cy="15.5" r="10.1" fill="url(#face)" stroke="#3b2414" stroke-opacity="0.55" stroke-width="0.8"/>
  <path d="M6.2 12 A11 11 0 0 1 12.6 5.2" stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.1"
        fill="none" stroke-linecap="round"/>
</svg>)svg";
}

Picture MakeIcon(const SpriteSources& sources, const IconDef& def) {
  Picture token = RenderSvg(TokenSvg(def.rim), kCell, kCell, def.symbol);
  const Picture symbol = RenderSymbol(sources, def.symbol, kSymbolSide);
  DrawOver(token, symbol, (kCell - kSymbolSide + 1) / 2, 6);
  return WithShadow(Outlined(token), 1, 1, 0.45);
}

}  // namespace

Picture RenderSymbol(const SpriteSources& sources, const std::string& name, int side) {
  return RenderSvgFile(sources.Symbol(name), side, side);
}

Picture MakeMapIcons(const SpriteSources& sources) {
  std::vector<Picture> cells;
  cells.reserve(kIcons.size());
  for (const IconDef& def : kIcons) cells.push_back(MakeIcon(sources, def));
  return MakeStrip(cells, static_cast<int>(cells.size()), 1);
}

Picture MakeTradingPost(const SpriteSources& sources) {
  const Picture post = RenderSvgFile(sources.folder / "trading_post.svg", kCell, kCell);
  return WithShadow(Outlined(post), 1, 1, 0.4);
}

}  // namespace GameData::MapSprite
