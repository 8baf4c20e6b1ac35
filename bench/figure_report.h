// Runs the registered benchmarks and prints headline figures in the form
// "FIGURE <name> <value> <unit>", which scripts/bench collects.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps each run's real time per iteration (nanoseconds), by benchmark name.
class TimeCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() *
            nanosecondsPer(run.time_unit);
        counters[run.benchmark_name()] = run.counters;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double ns(const std::string& name) const {
    auto it = nanoseconds.find(name);
    return it == nanoseconds.end() ? -1.0 : it->second;
  }

  std::map<std::string, double> nanoseconds;
  std::map<std::string, benchmark::UserCounters> counters;

 private:
  static double nanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1.0;
    }
  }
};

inline void printFigure(const std::string& name, double value, const std::string& unit) {
  std::printf("FIGURE %s %.4g %s\n", name.c_str(), value, unit.c_str());
}

// main() for a benchmark program: runs everything, then lets `figures`
// turn the collected times into FIGURE lines.
inline int runWithFigures(int argc, char** argv,
                          const std::function<void(const TimeCollector&)>& figures) {
  benchmark::Initialize(&argc, argv);
  TimeCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  std::fflush(stdout);
  figures(collector);
  return 0;
}

}  // namespace bench
