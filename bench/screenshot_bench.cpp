// What a screenshot costs the game loop: the call that copies an 800 x 600
// frame and hands it to its writing thread (target: well under one 10 ms
// update, so the frame rate does not hitch), against the whole encode and
// write it leaves to that thread.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/figure_report.h"
#include "framework/app/screenshot_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 800, kHeight = 600;

std::vector<std::uint32_t> Frame() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
  return pixels;
}

fs::path Folder() { return fs::temp_directory_path() / ("screenshot_bench_" + std::to_string(::getpid())); }

void BM_ScreenshotCallOnTheLoop(benchmark::State& state) {
  const auto pixels = Frame();
  Kit::ScreenshotWriter writer(Folder(), "Bench");
  for (auto _ : state) {
    writer.Save(pixels.data(), kWidth, kHeight, kWidth, std::chrono::system_clock::now());
    state.PauseTiming();
    writer.Wait();  // the writing thread's share is not the loop's
    state.ResumeTiming();
  }
  fs::remove_all(Folder());
}
BENCHMARK(BM_ScreenshotCallOnTheLoop)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ScreenshotWrittenWhole(benchmark::State& state) {
  const auto pixels = Frame();
  Kit::ScreenshotWriter writer(Folder(), "Bench");
  for (auto _ : state) {
    writer.Save(pixels.data(), kWidth, kHeight, kWidth, std::chrono::system_clock::now());
    writer.Wait();
  }
  fs::remove_all(Folder());
}
BENCHMARK(BM_ScreenshotWrittenWhole)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithFigures(argc, argv, [](const bench::TimeCollector& times) {
    bench::printFigure("screenshot_loop_ms", times.ns("BM_ScreenshotCallOnTheLoop/iterations:20") / 1e6, "ms");
    bench::printFigure("screenshot_written_ms", times.ns("BM_ScreenshotWrittenWhole/iterations:10/real_time") / 1e6, "ms");
  });
}
