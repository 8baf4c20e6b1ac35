// Pixel maps of the minimap cells: one character per pixel, each cell with
// its own small palette ('.' is transparent). Terrain cells take the map's
// terrain colours so the minimap reads like the map.
#include "tools/game_data/status_bar_minimap.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string_view>

namespace GameData::StatusBar {

namespace {

using Rows = std::array<std::string_view, kMinimapCell>;
using Palette = std::map<char, std::uint32_t>;

struct CellArt {
  Rows rows;
  Palette palette;
};

// Shared tones.
constexpr std::uint32_t kInk = 0xFF3B2414u;
constexpr std::uint32_t kPrairie = 0xFF9BB45Au;
constexpr std::uint32_t kPrairieLight = 0xFFADC46Au;
constexpr std::uint32_t kPrairieDark = 0xFF7D9A45u;

const std::array<CellArt, kMinimapCellCount>& Cells() {
  static const std::array<CellArt, kMinimapCellCount> cells{{
      // 0 the wagon: a bright dot in a dark ring, seen on any ground
      {{"..........", "...kkkk...", "..kwwyyk..", ".kwwwyyyk.", ".kwwyyyyk.", ".kyyyyyok.", ".kyyyyook.",
        "..kyoook..", "...kkkk...", ".........."},
       {{'k', kInk}, {'w', 0xFFFFFFFFu}, {'y', 0xFFFFE060u}, {'o', 0xFFE0A020u}}},
      // 1 start town: a blue town square with its white meeting house
      {{"gggggggggg", "gkkkkkkkkg", "gkllbbbbkg", "gklbbwbbkg", "gkbbwwwbkg", "gkbbwdwbkg", "gkbbbbbdkg",
        "gkbbbbddkg", "gkkkkkkkkg", "gggggggggg"},
       {{'g', kPrairie}, {'k', 0xFF1E3A5Cu}, {'b', 0xFF4A7EC0u}, {'l', 0xFF8AB4E8u}, {'d', 0xFF365E94u},
        {'w', 0xFFFFFFFFu}}},
      // 2 destination: a red X on the ground
      {{"gggggggggg", "grrggggrrg", "grrrggrrrs", "ggrrrrrrsg", "gggrrrrsgg", "gggrrrrggg", "ggrrrrrrgg",
        "grrrssrrrg", "grrsgggrrs", "ggsggggggs"},
       {{'g', 0xFFC8B07Au}, {'r', 0xFFD42A18u}, {'s', 0xFF7A4A2Au}}},
      // 3 settlement: a small house with a red roof
      {{"gggggggggg", "ggggkggggg", "gggkrrkggg", "ggkrrrrkgg", "gkrrrrrrkg", "ggkwwwwkgg", "ggkwwdwkgg",
        "ggkwwdwkgg", "gggkkkkggg", "gggggggggg"},
       {{'g', kPrairie}, {'k', 0xFF4A2C14u}, {'r', 0xFFB8503Au}, {'w', 0xFFF3E3C0u}, {'d', 0xFF6B4220u}}},
      // 4 plains
      {{"gggggggggg", "ggglgggggg", "gggggggdgg", "gdgggggggg", "ggggglgggg", "gggggggggg", "gglggggdgg",
        "gggggggggg", "gggdggglgg", "gggggggggg"},
       {{'g', kPrairie}, {'l', kPrairieLight}, {'d', kPrairieDark}}},
      // 5 river: a blue band between green banks
      {{"gggggggggg", "gdgggggggg", "ssssssssss", "bbbbbbbbbb", "bblllbbbbb", "bbbbbbllbb", "bbbbbbbbbb",
        "ssssssssss", "ggggggdggg", "gggggggggg"},
       {{'g', kPrairie}, {'d', kPrairieDark}, {'s', 0xFF6E8A50u}, {'b', 0xFF3A6B8Cu}, {'l', 0xFF7FB2CFu}}},
      // 6 the mixed band: speckled brown and green
      {{"gbgggtgbgg", "ggdgbggggt", "tggggggdgg", "gggbgtgggb", "bgdgggggtg", "gggggbgdgg", "gtgbggggbg",
        "gggggtgggg", "bggdgggbgt", "ggtggbgggg"},
       {{'g', 0xFF8FA655u}, {'b', 0xFF8A6A3Au}, {'t', 0xFFB8AA94u}, {'d', 0xFF5F7A34u}}},
      // 7 hostile land found: red hatching
      {{"rrllrrllrr", "rllrrllrrl", "llrrllrrll", "lrrllrrllr", "rrllrrllrr", "rllrrllrrl", "llrrllrrll",
        "lrrllrrllr", "rrllrrllrr", "rllrrllrrl"},
       {{'r', 0xFFB8301Eu}, {'l', 0xFFE6A080u}}},
      // 8 treasure: a gold star
      {{"gggggggggg", "ggggkggggg", "gggkykgggg", "kkkyyykkkg", "kyyywyyyyk", "gkyyyyyykg", "ggkyyyykgg",
        "gkyykkyykg", "gkykggkykg", "gkkggggkkg"},
       {{'g', 0xFF6B7A3Au}, {'k', 0xFF5A3A08u}, {'y', 0xFFFFD020u}, {'w', 0xFFFFF4B0u}}},
      // 9 mountains: a grey peak, snow on top, lit from the left
      {{"mmmmmmmmmm", "mmmmwmmmmm", "mmmwwdmmmm", "mmmlwddmmm", "mmllldddmm", "mllllddddm", "mlllldddds",
        "llllddddds", "mmmmmmmmmm", "mmmmmmmmmm"},
       {{'m', 0xFF8C8478u}, {'w', 0xFFF6F2EAu}, {'l', 0xFFB8AA94u}, {'d', 0xFF5E5A58u}, {'s', 0xFF4E4A48u}}},
      // 10 forest: round crowns
      {{"ffffffffff", "fllffflfff", "lllfdlllff", "fldfdflldf", "fddffflddf", "ffflffddff", "fflllfffff",
        "ffldddfllf", "ffddffflld", "ffffffffdf"},
       {{'f', 0xFF5F7A34u}, {'l', 0xFF7D9A45u}, {'d', 0xFF445A24u}}},
      // 11 swamp and hills: olive humps and reed tufts
      {{"oooooooooo", "oollloooro", "olllddooro", "ooddooooro", "oooooollld", "orooolllld", "orooooddoo",
        "ooooooooow", "owwoooooow", "oooooowooo"},
       {{'o', 0xFF8A8A4Au}, {'l', 0xFFA6A662u}, {'d', 0xFF6A6A36u}, {'r', 0xFF5A6A2Cu}, {'w', 0xFF6E8C88u}}},
      // 12 pine forest: dark triangles
      {{"pppplppppp", "ppplllpppl", "pplllllpll", "ppplllplll", "ppllllllll", "plllllllsl", "ppppsppsps",
        "pllpppplpp", "lllllplllp", "ppsppppspp"},
       {{'p', 0xFF2F5A48u}, {'l', 0xFF3F7058u}, {'s', 0xFF1E3C30u}}},
      // 13 lakes: blue with ripples
      {{"bbbbbbbbbb", "bbllbbbbbb", "bbbbbbbllb", "bbbbbbbbbb", "blllbbbbbb", "bbbbbblbbb", "bbbbbbbbbb",
        "bbbllbbbbb", "bbbbbbbbll", "bbbbbbbbbb"},
       {{'b', 0xFF4F86A8u}, {'l', 0xFF7FB2CFu}}},
      // 14 trading post: a small tipi with its poles crossing at the top
      {{"gggkgkgggg", "ggggkggggg", "gggkcckggg", "gggcccckgg", "ggkccsccgg", "ggcccsscgg", "gkccssssck",
        "gcccsddsck", "kcccsddssk", "gggggggggg"},
       {{'g', kPrairie}, {'k', 0xFF4A2C14u}, {'c', 0xFFF0DCB0u}, {'s', 0xFFC8A470u}, {'d', 0xFF3B2414u}}},
  }};
  return cells;
}

Picture Draw(const CellArt& art) {
  Picture cell = MakePicture(kMinimapCell, kMinimapCell);
  for (int y = 0; y < kMinimapCell; ++y) {
    for (int x = 0; x < kMinimapCell; ++x) {
      const char key = art.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (key == '.') continue;
      const auto colour = art.palette.find(key);
      if (colour == art.palette.end()) throw std::logic_error(std::string("minimap cell: no colour for ") + key);
      cell.pixels[static_cast<std::size_t>(y) * kMinimapCell + x] = colour->second;
    }
  }
  return cell;
}

}  // namespace

std::vector<Picture> MinimapCells() {
  std::vector<Picture> out;
  for (const CellArt& art : Cells()) out.push_back(Draw(art));
  return out;
}

}  // namespace GameData::StatusBar
