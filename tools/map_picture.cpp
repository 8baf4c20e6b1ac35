// map_picture: draws the whole map of the first journey for a given clock
// second and skill level into a PNG, with the game's own ground drawing and
// pictures, for reviewing the terrain art as a player sees it. The wagon
// stands at its start; with --headings the eight headings of the wagon also
// stand in a row west of it.
//
//   map_picture --seed S --level easy|medium|hard --data DIR --out FILE [--headings]
//
// DIR is a generated data folder (the one beside the game's executable).
// It prints where the wagon stands. Exit status 0 on success, 1 when the data or the file fails, 2 on bad
// arguments (with a usage line).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_loader.h"
#include "framework/graphics/memory_image.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"
#include "game/model/game_model.h"
#include "tools/first_journey.h"
#include "game/screens/game_images.h"
#include "game/screens/map_terrain_drawing.h"

namespace {

using namespace Kit;

constexpr int kBorderTiles = 1;  // tiles of border drawn around the map
constexpr int kFramesPerHeading = 4;
constexpr int kHeadings = 8;

struct Options {
  std::int64_t seed = 0;
  Difficulty level = Difficulty::Easy;
  std::filesystem::path data;
  std::string out;
  bool headings = false;
};

using tools::parseLevel;
using tools::parseSeed;

std::optional<Options> parseArguments(int argc, char** argv) {
  Options options;
  bool haveSeed = false, haveLevel = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--headings") {
      options.headings = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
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
    } else if (name == "--data") {
      options.data = std::string(value);
    } else if (name == "--out") {
      options.out = std::string(value);
    } else {
      return std::nullopt;
    }
  }
  if (!haveSeed || !haveLevel || options.data.empty() || options.out.empty()) return std::nullopt;
  return options;
}

// The data folder's pictures, loaded the way the game loads them (the
// manifest names files relative to the folder).
struct LoadedImages {
  SharedImageCache cache;
  SilentSoundLoader sounds;
  ResourceManager resources{cache, sounds};
  GameImages images;
  std::string error;

  explicit LoadedImages(const std::filesystem::path& folder) {
    std::error_code failed;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder, failed);
    if (failed) {
      error = "cannot enter " + folder.string();
      return;
    }
    if (!resources.LoadManifest("properties\\resources.xml") || !resources.LoadGroup("Init") ||
        !resources.LoadGroup("Game")) {
      error = resources.ErrorText();
    } else if (!images.ExtractImages(resources)) {
      error = "pictures missing from " + folder.string();
    }
    std::filesystem::current_path(previous);
  }
};

void drawWagon(Graphics& g, const GameImages& images, int tileX, int tileY, int heading) {
  MemoryImage* wagon = images.Get(ImageId::IDB_WAGON);
  if (wagon == nullptr) return;
  const int x = (tileX + kBorderTiles) * kMapTilePixels + (kMapTilePixels - wagon->GetCellWidth()) / 2;
  const int y = (tileY + kBorderTiles) * kMapTilePixels + (kMapTilePixels - wagon->GetCellHeight()) / 2;
  g.DrawCell(wagon, x, y, heading * kFramesPerHeading);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseArguments(argc, argv);
  if (!options) {
    std::fputs("usage: map_picture --seed S --level easy|medium|hard --data DIR --out FILE [--headings]\n", stderr);
    return 2;
  }
  const LoadedImages loaded(options->data);
  if (!loaded.error.empty()) {
    std::fprintf(stderr, "map_picture: %s\n", loaded.error.c_str());
    return 1;
  }
  tools::FirstJourney journey(options->seed, options->level);
  const std::unique_ptr<GameModel>& model = journey.model;

  const int width = (kMapWidth + 2 * kBorderTiles) * kMapTilePixels;
  const int height = (kMapHeight + 2 * kBorderTiles) * kMapTilePixels;
  MemoryImage frame;
  frame.Create(width, height);
  Graphics g(&frame);
  model->cameraX = -kBorderTiles * kMapTilePixels;
  model->cameraY = -kBorderTiles * kMapTilePixels;
  DrawMapGround(g, loaded.images, *model, Rect(0, 0, width, height), false);
  const int startX = TileOfPixel(model->wagonPixelX), startY = TileOfPixel(model->wagonPixelY);
  drawWagon(g, loaded.images, startX, startY, model->facing);
  if (options->headings) {
    for (int heading = 0; heading < kHeadings; ++heading) drawWagon(g, loaded.images, startX - 2 - heading, startY, heading);
  }
  if (!WritePng(options->out, frame)) {
    std::fprintf(stderr, "map_picture: cannot write %s\n", options->out.c_str());
    return 1;
  }
  std::printf("wagon at tile %d %d, picture pixel %d %d\n", startX, startY, (startX + kBorderTiles) * kMapTilePixels,
              (startY + kBorderTiles) * kMapTilePixels);
  return 0;
}
