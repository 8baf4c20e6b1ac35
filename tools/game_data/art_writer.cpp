/*
 * Draws the art families, checks what they drew against the image catalog, and writes the pictures
 * as PNGs under the data folder. WriteArt starts one asynchronous job per selected family from
 * kFamilies. It then collects the results in table order and passes each to CheckAndWrite, which
 * gathers catalog mismatches as problem strings instead of stopping. A failed PNG write throws
 * instead. The application icons are written when every family runs or only Menus does; the
 * manifest is written only on a full run.
 */
#include "tools/game_data/art_writer.h"

#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>

#include "framework/graphics/image_loader.h"
#include "tools/game_data/art_families.h"
#include "tools/game_data/manifest_writer.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

using FamilyMaker = ArtOutput (*)(const ArtSources&);

// Pairs a catalog family with the function that draws it.
struct FamilyJob {
  ArtFamily family;
  FamilyMaker make;
};

// Table order is the order results are checked and written and the order FamilyFromName searches;
// a family missing here can never be drawn or named.
constexpr FamilyJob kFamilies[] = {
    {ArtFamily::Terrain, MakeTerrainArt},         {ArtFamily::MapSprites, MakeMapSpriteArt},
    {ArtFamily::StatusBar, MakeStatusBarArt},     {ArtFamily::Events, MakeEventArt},
    {ArtFamily::Menus, MakeMenuArt},              {ArtFamily::Scenes, MakeSceneArt},
    {ArtFamily::Territories, MakeTerritoryArt},   {ArtFamily::Portraits, MakePortraitArt},
};

void WritePicture(const fs::path& file, const Picture& picture) {
  // A failed write throws and leaves WriteArt, unlike missing or wrongly sized pictures, which
  // only become problem strings.
  if (!Kit::WritePng(file.string(), picture)) throw std::runtime_error("cannot write " + file.string());
}

// Two passes: catalog to output finds missing or wrongly sized pictures, then output to catalog
// finds extras. For example, an entry cataloged 240x48 but drawn 240x47 gives "drawn 240x47, the
// catalog wants 240x48", and nothing is written for it.
void CheckAndWrite(ArtFamily family, const ArtOutput& output, const fs::path& images,
                   std::vector<std::string>& problems) {
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != family) continue;
    const auto found = output.find(std::string(entry.id));
    if (found == output.end()) {
      problems.push_back(std::string(entry.id) + ": not drawn by the " + std::string(FamilyName(family)) + " family");
      continue;
    }
    const Picture& pic = found->second;
    if (pic.width != entry.width() || pic.height != entry.height()) {
      problems.push_back(std::string(entry.id) + ": drawn " + std::to_string(pic.width) + "x" +
                         std::to_string(pic.height) + ", the catalog wants " + std::to_string(entry.width()) +
                         "x" + std::to_string(entry.height()));
      continue;
    }
    // The file is named after the entry's file field, not its id.
    WritePicture(images / (std::string(entry.file) + ".png"), pic);
  }
  for (const auto& [id, pic] : output) {
    const ImageEntry* entry = FindImage(id);
    // An id cataloged under a different family is reported here too, even if it was drawn
    // correctly.
    if (!entry || entry->family != family) problems.push_back(id + ": not in the catalog for this family");
  }
}

void WriteIcon(const ArtSources& sources, const fs::path& dataFolder) {
  const AppIcon icon = MakeAppIcon(sources);
  const fs::path folder = dataFolder / "icons";
  fs::create_directories(folder);
  // An empty SVG is skipped, but the PNG sizes are still written.
  if (!icon.svg.empty()) {
    std::ofstream(folder / "oxtrekka.svg", std::ios::binary | std::ios::trunc) << icon.svg;
  }
  for (const auto& [side, pic] : icon.png) {
    WritePicture(folder / ("oxtrekka_" + std::to_string(side) + ".png"), pic);
  }
}

}  // namespace

// Matches by FamilyName over kFamilies; a name of no family in the table gives nothing.
std::optional<ArtFamily> FamilyFromName(std::string_view name) {
  for (const FamilyJob& job : kFamilies) {
    if (FamilyName(job.family) == name) return job.family;
  }
  return std::nullopt;
}

std::vector<std::string> WriteArt(const ArtRun& run) {
  const ArtSources sources{run.assets};
  const fs::path images = run.dataFolder / "images";
  fs::create_directories(images);

  // Families are independent, so they draw on all cores at once.
  std::vector<std::pair<ArtFamily, std::future<ArtOutput>>> jobs;
  for (const FamilyJob& job : kFamilies) {
    if (run.onlyFamily && *run.onlyFamily != job.family) continue;
    // Every job shares the one sources object by reference. It stays valid because std::async
    // futures wait in their destructors, and jobs is destroyed before sources even if a write
    // throws.
    jobs.emplace_back(job.family, std::async(std::launch::async, job.make, std::cref(sources)));
  }
  std::vector<std::string> problems;
  // get() waits for each family in turn and rethrows anything the family threw.
  for (auto& [family, future] : jobs) {
    CheckAndWrite(family, future.get(), images, problems);
  }
  // The icons come with the Menus family, so a Menus-only preview refreshes them too.
  if (!run.onlyFamily || *run.onlyFamily == ArtFamily::Menus) WriteIcon(sources, run.dataFolder);
  // The manifest describes the whole data folder, so a single-family preview leaves it alone.
  if (!run.onlyFamily) WriteManifest(run.dataFolder);
  return problems;
}

}  // namespace GameData
