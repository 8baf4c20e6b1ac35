// The event pictures: every catalog entry of the Events family becomes a
// parchment card with its illustration from assets/art/events/<name>.svg.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/game_data/art_families.h"
#include "tools/game_data/event_card.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

// Every Events-family id must start with this prefix. The text after it names the card and,
// lowercased, its illustration file.
constexpr std::string_view kIdPrefix = "IDB_EVT_";
constexpr std::string_view kLegendaryPrefix = "UBER_";
// The plain card carries the final score over its whole area: no picture.
constexpr std::string_view kPlainCard = "BLANK";

// Strips the prefix and lowercases the rest byte by byte, so an id IDB_EVT_STORM reads storm.svg.
// An id without the prefix throws instead of naming a file.
std::string IllustrationName(std::string_view id) {
  if (!id.starts_with(kIdPrefix)) throw std::runtime_error("unexpected event picture id " + std::string(id));
  std::string name(id.substr(kIdPrefix.size()));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// The size check runs first, so a card is never produced at a size the catalog does not declare
// for that id.
Picture MakeCard(const ImageEntry& entry, const CardParts& parts, const std::filesystem::path& folder) {
  if (parts.layout.width != entry.width() || parts.layout.height != entry.height()) {
    throw std::runtime_error(std::string(entry.id) + ": the card layout does not fit the catalog size");
  }
  // The plain card reads no SVG and is just paper with the frame over it.
  if (entry.id.substr(kIdPrefix.size()) == kPlainCard) return ComposeCard(parts);
  const std::filesystem::path file = folder / (IllustrationName(entry.id) + ".svg");
  if (!std::filesystem::exists(file)) {
    throw std::runtime_error(std::string(entry.id) + ": missing illustration " + file.string());
  }
  // The illustration is rendered at the layout's art box size, the size ComposeCard expects for
  // its art.
  return ComposeCard(parts, RenderSvgFile(file, parts.layout.artWidth, parts.layout.artHeight));
}

}  // namespace

// Both CardParts are built once, before the loop, and reused for every entry, since paper and
// frame depend only on the layout.
ArtOutput MakeEventArt(const ArtSources& sources) {
  const std::filesystem::path folder = sources.assets / "art" / "events";
  const CardParts standard = MakeCardParts(StandardCardLayout());
  const CardParts legendary = MakeCardParts(LegendaryCardLayout());
  ArtOutput out;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != ArtFamily::Events) continue;
    // The layout is chosen by the text after IDB_EVT_. For example, IDB_EVT_UBER_X starts with
    // UBER_ there and gets the 480 by 360 legendary card.
    const bool isLegendary = entry.id.substr(kIdPrefix.size()).starts_with(kLegendaryPrefix);
    out.emplace(entry.id, MakeCard(entry, isLegendary ? legendary : standard, folder));
  }
  return out;
}

}  // namespace GameData
