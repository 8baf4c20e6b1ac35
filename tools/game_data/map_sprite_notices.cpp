// Floating resource notices: a parchment badge with the resource's symbol
// on the left; the game writes the amount on the plain right-hand part.
#include <array>

#include "tools/game_data/map_sprite_parts.h"
#include "tools/game_data/svg_render.h"

namespace GameData::MapSprite {

namespace {

constexpr int kWidth = 76, kHeight = 28;
constexpr int kSymbolSide = 22;

struct NoticeDef {
  const char* id;
  const char* symbol;  // the same motif as the status bar's icon
};

constexpr std::array<NoticeDef, 5> kNotices{{
    {"IDB_FOODICON", "grain_sack"},
    {"IDB_WAGONICON", "wagon"},
    {"IDB_TIMEICON", "hourglass"},
    {"IDB_MONEYICON", "coin"},
    {"IDB_SETICON", "settlers"},
}};

}  // namespace

std::map<std::string, Picture> MakeNotices(const SpriteSources& sources) {
  const Picture badge = RenderSvgFile(sources.folder / "notice_badge.svg", kWidth, kHeight);
  std::map<std::string, Picture> notices;
  for (const NoticeDef& def : kNotices) {
    Picture notice = badge;
    DrawOver(notice, RenderSymbol(sources, def.symbol, kSymbolSide), (kHeight - kSymbolSide) / 2,
             (kHeight - kSymbolSide) / 2);
    notices.emplace(def.id, std::move(notice));
  }
  return notices;
}

}  // namespace GameData::MapSprite
