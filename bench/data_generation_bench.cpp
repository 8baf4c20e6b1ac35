// Times making the game's whole data folder from its sources, as the build
// does it: pictures, fonts and sounds side by side. Target: under 30 s on
// two cores. Also reports the folder's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <future>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/figure_report.h"
#include "tools/game_data/art_writer.h"
#include "tools/game_data/font_maker.h"
#include "tools/game_data/sound_maker.h"

namespace {

namespace fs = std::filesystem;

// A random suffix gives each iteration its own folder under the temporary directory.
fs::path ScratchFolder() {
  std::random_device seed;
  return fs::temp_directory_path() / ("oxtrekka_data_bench_" + std::to_string(seed()));
}

// Sums the sizes of regular files at any depth, in mebibytes.
double FolderMegabytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Pictures and sounds run on their own threads while fonts are made on this one. The lambdas
// capture assets and out by reference; this holds because both futures are waited on before
// return, and std::async futures also wait in their destructors if MakeFonts throws.
void MakeAll(const fs::path& out) {
  const fs::path assets = OXTREKKA_ASSETS_DIR;
  auto images = std::async(std::launch::async, [&] {
    return GameData::WriteArt({.assets = assets, .dataFolder = out, .onlyFamily = {}});
  });
  auto sounds = std::async(std::launch::async, [&] { GameData::MakeSounds(assets, out / "music"); });
  GameData::MakeFonts(out / "fonts");
  sounds.get();
  // WriteArt's result is non-empty when the pictures disagree with the catalog.
  if (!images.get().empty()) throw std::runtime_error("the pictures do not match the catalog");
}

void BM_WholeDataFolder(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path out = ScratchFolder();
    MakeAll(out);
    // Measuring the size and deleting the folder are kept out of the timed part.
    state.PauseTiming();
    state.counters["megabytes"] = FolderMegabytes(out);
    fs::remove_all(out);
    state.ResumeTiming();
  }
}
// Real time is used because the work is spread over several threads; two iterations per benchmark.
BENCHMARK(BM_WholeDataFolder)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_Pictures(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path out = ScratchFolder();
    benchmark::DoNotOptimize(GameData::WriteArt({.assets = OXTREKKA_ASSETS_DIR, .dataFolder = out, .onlyFamily = {}}));
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Pictures)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_Sounds(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path out = ScratchFolder();
    GameData::MakeSounds(OXTREKKA_ASSETS_DIR, out / "music");
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Sounds)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

// The names carry the suffix Google Benchmark adds for Iterations(2) and UseRealTime; at() throws
// if the whole-folder run is missing.
int main(int argc, char** argv) {
  return bench::runWithFigures(argc, argv, [](const bench::TimeCollector& times) {
    bench::printFigure("data_generation_s", times.ns("BM_WholeDataFolder/iterations:2/real_time") / 1e9, "s");
    bench::printFigure("data_pictures_s", times.ns("BM_Pictures/iterations:2/real_time") / 1e9, "s");
    bench::printFigure("data_sounds_s", times.ns("BM_Sounds/iterations:2/real_time") / 1e9, "s");
    const auto& counters = times.counters.at("BM_WholeDataFolder/iterations:2/real_time");
    bench::printFigure("data_folder_mb", counters.at("megabytes").value, "MB");
  });
}
