// Loading a resource group of 100 images and 2 bitmap fonts, once from loose
// files and once from a package: the work the loading screen waits for.
// The files are generated into a temporary folder at start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/figure_report.h"
#include "framework/graphics/decoded_picture.h"
#include "framework/graphics/image_loader.h"
#include "framework/files/package_builder.h"
#include "framework/files/package_interface.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"

namespace {

namespace fs = std::filesystem;

// The group holds this many generated pictures, each of the size below, beside the two fonts
// written by writeFont.
constexpr int kImageCount = 100;
constexpr int kImageWidth = 128;
constexpr int kImageHeight = 96;

// The parent folders are made first, so a caller can write into a folder that does not exist yet.
// The temporary stream writes in binary and closes at the end of the statement.
void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A picture with smooth gradients and some noise, so it compresses like art
// rather than like a flat colour.
Kit::DecodedPicture makePicture(int width, int height, std::uint32_t seed) {
  // Seeding with the caller's number makes every run write the same pixels, so both loads read the
  // same bytes from run to run.
  std::mt19937 random(seed);
  Kit::DecodedPicture picture{.width = width, .height = height};
  picture.pixels.reserve(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto noise = static_cast<std::uint32_t>(random() % 16);
      // The second channel rises with x and the third with y, each doubled and wrapped to a byte
      // (x = 130 gives 260 & 0xFF = 4). The last is the seed times 37 plus up to 15 of noise, so
      // each picture gets its own tint.
      picture.pixels.push_back(Kit::PackArgb(255, static_cast<std::uint32_t>(x * 2) & 0xFF,
                                             static_cast<std::uint32_t>(y * 2) & 0xFF, (seed * 37 + noise) & 0xFF));
    }
  }
  return picture;
}

// The 62 letters and digits, 8 by 12 pixels each, 16 to a row of the sheet.
void writeFont(const fs::path& folder, const std::string& name) {
  // The 62 characters fill four rows of 16 on the 128 x 48 sheet, with 14 in the last row.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  fs::create_directories(folder);
  Kit::WritePng((folder / (name + ".png")).string(), makePicture(16 * 8, 4 * 12, 7));
  std::string chars;
  std::string rects;
  std::string widths;
  for (std::size_t cell = 0; cell < letters.size(); ++cell) {
    chars += std::string("'") + letters[cell] + "' ";
    // Cell 17 ('R') sits at column 17 % 16 = 1 and row 17 / 16 = 1, so its rectangle is (8 12 8
    // 12).
    rects += "(" + std::to_string(cell % 16 * 8) + " " + std::to_string(cell / 16 * 12) + " 8 12) ";
    widths += "8 ";
  }
  // Characters, rectangles and widths are listed in the same order, so each character lines up
  // with its cell and its width.
  writeText(folder / (name + ".txt"),
            "CreateLayer Main;\n"
            "LayerSetImage Main '" + name + ".png';\n"
            "LayerSetImageMap Main (" + chars + ") (" + rects + ");\n"
            "LayerSetCharWidths Main (" + chars + ") (" + widths + ");\n"
            "LayerSetAscent Main 10;\n");
}

struct BenchFiles {
  fs::path root;
  fs::path disk;
  fs::path package;
};

const BenchFiles& benchFiles() {
  // Built once, on first use, by whichever benchmark runs first; both benchmarks then read the
  // same folders.
  static const BenchFiles files = [] {
    BenchFiles made;
    // A random suffix gives each run its own folder, so two runs at once do not write into the
    // same one.
    made.root = fs::temp_directory_path() / ("oxtrekka_resource_bench_" + std::to_string(std::random_device{}()));
    made.disk = made.root / "disk";
    made.package = made.root / "package";
    // Each SetDefaults gives the entries after it their folder and identifier prefix, so each
    // entry needs only its bare name.
    std::string body = "<Resources id=\"Game\">\n<SetDefaults path=\"images\" idprefix=\"IDB_\"/>\n";
    for (int i = 0; i < kImageCount; ++i) {
      const std::string name = "picture" + std::to_string(i);
      fs::create_directories(made.disk / "images");
      Kit::WritePng((made.disk / "images" / (name + ".png")).string(),
                    makePicture(kImageWidth, kImageHeight, static_cast<std::uint32_t>(i)));
      body += "<Image path=\"" + name + "\"/>\n";
    }
    body += "<SetDefaults path=\"fonts\" idprefix=\"FONT_\"/>\n";
    for (const char* font : {"default", "small"}) {
      writeFont(made.disk / "fonts", font);
      body += "<Font path=\"" + std::string(font) + ".txt\"/>\n";
    }
    body += "</Resources>\n";
    writeText(made.disk / "properties" / "resources.xml", "<ResourceManifest>\n" + body + "</ResourceManifest>\n");

    std::string error;
    const auto sources = Kit::CollectPakFolder(made.disk, {}, error);
    fs::create_directories(made.package);
    // Without the package the second benchmark has nothing to read, so the program stops here.
    if (!sources || !Kit::WritePakFile(made.package / "main.pak", *sources)) {
      std::fprintf(stderr, "cannot build the package: %s\n", error.c_str());
      std::exit(1);
    }
    return made;
  }();
  return files;
}

void loadGroupRepeatedly(benchmark::State& state) {
  Kit::SharedImageCache cache;
  Kit::SilentSoundLoader sounds;
  Kit::ResourceManager manager(cache, sounds);
  manager.SetFontLoadContext({.imageSource = cache.FontSource(), .errorReporter = [](const std::string& text) {
                                std::fprintf(stderr, "%s\n", text.c_str());
                              }});
  // The manifest is read once and untimed, relative to the current folder the caller chose; only
  // LoadGroup is timed.
  if (!manager.LoadManifest("properties\\resources.xml")) {
    state.SkipWithError(manager.ErrorText().c_str());
    return;
  }
  for (auto _ : state) {
    if (!manager.LoadGroup("Game")) {
      state.SkipWithError(manager.ErrorText().c_str());
      return;
    }
    // Each round must read the files again: release everything untimed.
    state.PauseTiming();
    // Without the unload and the purge, the next round could find the pictures still in the cache
    // and read no files.
    manager.UnloadGroup("Game");
    cache.PurgeIfWanted();
    state.ResumeTiming();
  }
  // Reports the group's size after the last round.
  state.counters["records"] = manager.GroupSize("Game");
}

void BM_GroupLoadDisk(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  // The current folder decides where the manifest and every relative path in it resolve.
  fs::current_path(files.disk);
  loadGroupRepeatedly(state);
}
BENCHMARK(BM_GroupLoadDisk)->Unit(benchmark::kMillisecond);

void BM_GroupLoadPak(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  // Only the package is there: every file comes out of it.
  fs::current_path(files.package);
  // The package is added before the manifest is read, because the manifest exists only inside it;
  // `pak` lives until the rounds are done.
  Kit::PakInterface pak;
  if (!pak.AddPackage("main.pak")) {
    state.SkipWithError("cannot open main.pak");
    return;
  }
  loadGroupRepeatedly(state);
}
BENCHMARK(BM_GroupLoadPak)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = bench::runWithFigures(argc, argv, [](const bench::TimeCollector& times) {
    // The collected nanoseconds are divided by 1e6 to give milliseconds.
    bench::printFigure("group_load_disk_ms", times.ns("BM_GroupLoadDisk") / 1e6, "ms");
    bench::printFigure("group_load_pak_ms", times.ns("BM_GroupLoadPak") / 1e6, "ms");
  });
  std::error_code error;
  // The benchmarks left the current folder inside the generated tree, so the program leaves it
  // before removing the tree. The error_code overloads keep failures here from throwing, and the
  // benchmarks' result is still returned.
  fs::current_path(fs::temp_directory_path(), error);
  fs::remove_all(benchFiles().root, error);
  return result;
}
