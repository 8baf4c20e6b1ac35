// mapdump: prints the map of the first journey of a fresh process for a given
// clock second and skill level, in a plain text form for review and
// comparison outside the program.
//
//   mapdump --seed S --level easy|medium|hard
//
// Exit status 0 on success, 2 on bad arguments (with a usage line).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/game_model.h"
#include "tools/first_journey.h"

namespace {

using namespace Kit;

struct Options {
  std::int64_t seed = 0;
  Difficulty level = Difficulty::Easy;
};

using tools::parseLevel;
using tools::parseSeed;

std::optional<Options> parseArguments(int argc, char** argv) {
  Options options;
  bool haveSeed = false, haveLevel = false;
  // Arguments are read as name-value pairs after the program name, in any order. A repeated option
  // keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string_view value = argv[i + 1];
    if (name == "--seed") {
      const auto seed = parseSeed(value);
      if (!seed) return std::nullopt;
      options.seed = *seed;
      haveSeed = true;
    } else if (name == "--level") {
      const auto level = parseLevel(value);
      if (!level) return std::nullopt;
      options.level = *level;
      haveLevel = true;
    } else {
      return std::nullopt;
    }
  }
  // argc counts the program name, so an even argc means a name is left without its value. "mapdump
  // --seed 5 --level" has argc 4 and is rejected even though the loop accepted the seed.
  if (argc % 2 == 0 || !haveSeed || !haveLevel) return std::nullopt;
  return options;
}

template <class ValueAt>
void appendGrid(std::string& out, const char* title, int width, int height, ValueAt valueAt) {
  // The title line comes first, then one line per row y, holding the width values for x separated
  // by single spaces.
  out += title;
  out += '\n';
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x > 0) out += ' ';
      out += std::to_string(valueAt(x, y));
    }
    out += '\n';
  }
}

std::string dump(const GameModel& model) {
  const TerrainMap& map = model.map;
  std::string out = "tip " + std::to_string(model.journeyTip) + "\n";
  // The tile and feature grids use the full map size. The next three grids use the block size.
  appendGrid(out, "tiles", kMapWidth, kMapHeight, [&](int x, int y) { return map.tileAt(x, y); });
  appendGrid(out, "features", kMapWidth, kMapHeight, [&](int x, int y) { return map.placedFeature(x, y); });
  appendGrid(out, "blocks", kBlockColumns, kBlockRows, [&](int c, int r) { return map.block(c, r).code; });
  appendGrid(out, "types", kBlockColumns, kBlockRows, [&](int c, int r) { return map.typeOf(c, r); });
  // The cast makes std::to_string get an int, whatever type hostile has.
  appendGrid(out, "hostile", kBlockColumns, kBlockRows,
             [&](int c, int r) { return static_cast<int>(map.block(c, r).hostile); });
  out += "treasure " + std::to_string(map.treasureX) + " " + std::to_string(map.treasureY) + " " +
         std::to_string(map.treasureX < 0 ? -1 : map.treasureCode) + "\n";
  out += "river " + std::to_string(map.riverWestLanding) + " " + std::to_string(map.riverEastLanding) + "\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseArguments(argc, argv);
  if (!options) {
    std::fputs("usage: mapdump --seed S --level easy|medium|hard\n", stderr);
    return 2;
  }
  const tools::FirstJourney journey(options->seed, options->level);
  const std::unique_ptr<GameModel>& model = journey.model;
  const std::string text = dump(*model);
  // The text is written raw to standard output. The exit status stays 0 whatever fwrite returns.
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
