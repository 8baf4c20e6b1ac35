// autoplay: a balance report. Plays N whole journeys of one skill level with
// the automatic player, from clock seconds S, S+1, ..., each on a fresh model
// (as the first journey of a new process), the wagon masters taken in turn
// by seed (seed mod 6), and ends with one summary line:
//
//   level <name> journeys <N> won <W> lost <L> median_score <M> invariant_violations <V>
//
// M is the median of the arrivals' scores (the lower middle one of an even
// count; 0 without arrivals); V counts each distinct violation once per
// journey, a journey that hit its update bound included.
//
//   autoplay --level easy|medium|hard --journeys N --seed S [--verbose] [--trace]
//
// --verbose also prints one line per journey and its violations; --trace
// also every panel shown, with the train's quantities and position.
// Exit status 0 after the report, 2 on bad arguments (with the reason).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/auto_player.h"

namespace {

using namespace Kit;

constexpr std::int64_t kMostJourneys = 10'000'000;
// Seeds are clock seconds, which the generator takes as 32 bits.
constexpr std::int64_t kLargestSeed = 0xFFFFFFFFLL;

struct LevelName {
  std::string_view name;
  Difficulty level;
};
constexpr LevelName kLevels[] = {
    {.name = "easy", .level = Difficulty::Easy},
    {.name = "medium", .level = Difficulty::Medium},
    {.name = "hard", .level = Difficulty::Hard},
};

struct Options {
  Difficulty level = Difficulty::Easy;
  std::string_view levelName;
  std::int64_t journeys = 0;
  std::int64_t seed = 0;
  bool verbose = false;
  bool trace = false;
};

std::optional<std::int64_t> parseCount(std::string_view text, std::int64_t least, std::int64_t most) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

// The options, or the reason they are not usable.
std::optional<Options> parseArguments(int argc, char** argv, std::string& error) {
  Options options;
  bool haveLevel = false, haveJourneys = false, haveSeed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--verbose" || name == "--trace") {
      (name == "--verbose" ? options.verbose : options.trace) = true;
      continue;
    }
    if (name != "--level" && name != "--journeys" && name != "--seed") {
      error = "unknown argument '" + std::string(name) + "'";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = std::string(name) + " needs a value";
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    bool& given = name == "--level" ? haveLevel : name == "--journeys" ? haveJourneys : haveSeed;
    if (given) {
      error = std::string(name) + " is given twice";
      return std::nullopt;
    }
    if (name == "--level") {
      const auto* found = std::find_if(std::begin(kLevels), std::end(kLevels),
                                       [&](const LevelName& level) { return level.name == value; });
      if (found == std::end(kLevels)) {
        error = "--level must be easy, medium or hard, not '" + std::string(value) + "'";
        return std::nullopt;
      }
      options.level = found->level;
      options.levelName = found->name;
      haveLevel = true;
    } else if (name == "--journeys") {
      const auto count = parseCount(value, 1, kMostJourneys);
      if (!count) {
        error = "--journeys must be a whole number from 1 to " + std::to_string(kMostJourneys);
        return std::nullopt;
      }
      options.journeys = *count;
      haveJourneys = true;
    } else {
      const auto seed = parseCount(value, 0, kLargestSeed);
      if (!seed) {
        error = "--seed must be a whole number from 0 to " + std::to_string(kLargestSeed);
        return std::nullopt;
      }
      options.seed = *seed;
      haveSeed = true;
    }
  }
  if (!haveLevel || !haveJourneys || !haveSeed) {
    error = "--level, --journeys and --seed are all needed";
    return std::nullopt;
  }
  if (options.seed + options.journeys - 1 > kLargestSeed) {
    error = "the last seed would be above " + std::to_string(kLargestSeed);
    return std::nullopt;
  }
  return options;
}

const char* endName(JourneyEnd end) {
  switch (end) {
    case JourneyEnd::Arrived: return "arrived";
    case JourneyEnd::Lost: return "lost";
    case JourneyEnd::Stuck: return "stuck";
  }
  return "?";
}

void printPanel(const GameModel& m, int update) {
  std::printf("  %6d panel %3d at %2d,%2d turns %4d food %4d money %4d settlers %3d wagons %2d load %d/%d\n", update,
              m.panelState, m.wagonTile.x, m.wagonTile.y, m.turns, m.food, m.money, m.settlers, m.wagons, m.weight,
              m.capacity);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<Options> options = parseArguments(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "autoplay: %s\nusage: autoplay --level easy|medium|hard --journeys N --seed S [--verbose] [--trace]\n",
                 error.c_str());
    return 2;
  }
  const MessageTable messages = builtInMessages();
  std::int64_t won = 0, lost = 0, violations = 0;
  std::vector<std::int32_t> scores;
  for (std::int64_t i = 0; i < options->journeys; ++i) {
    const std::int64_t seed = options->seed + i;
    AutoJourney journey{.level = options->level,
                        .master = static_cast<WagonMaster>(seed % kWagonMasterCount),
                        .seed = seed,
                        .updateBound = kDefaultUpdateBound,
                        .reactionUpdates = kDefaultReactionUpdates,
                        .panelShown = {}};
    if (options->trace) journey.panelShown = printPanel;
    const JourneyReport report = playFreshJourney(messages, journey);
    if (report.end == JourneyEnd::Arrived) {
      ++won;
      scores.push_back(report.score);
    } else if (report.end == JourneyEnd::Lost) {
      ++lost;
    }
    violations += static_cast<std::int64_t>(report.violations.size());
    if (options->verbose) {
      std::printf("seed %lld master %d %s score %d updates %d\n", static_cast<long long>(seed),
                  static_cast<int>(journey.master), endName(report.end), report.score, report.updates);
      for (const std::string& line : report.violations) std::printf("  violation: %s\n", line.c_str());
    }
  }
  std::int32_t median = 0;
  if (!scores.empty()) {
    const auto middle = scores.begin() + static_cast<std::ptrdiff_t>((scores.size() - 1) / 2);
    std::nth_element(scores.begin(), middle, scores.end());
    median = *middle;
  }
  std::printf("level %s journeys %lld won %lld lost %lld median_score %d invariant_violations %lld\n",
              std::string(options->levelName).c_str(), static_cast<long long>(options->journeys),
              static_cast<long long>(won), static_cast<long long>(lost), median, static_cast<long long>(violations));
  return 0;
}
