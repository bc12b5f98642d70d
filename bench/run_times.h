#pragma once
// Benchmarks report their figures as ratios between runs of one process.
// This reporter prints as usual and keeps each run's seconds per iteration
// by name, so a summary can be printed once every run is in.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

class RunTimes : public benchmark::ConsoleReporter {
 public:
  enum class Clock { real, cpu };
  explicit RunTimes(Clock clock = Clock::real) : clock_(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
      const double total = clock_ == Clock::cpu ? run.cpu_accumulated_time : run.real_accumulated_time;
      seconds_[run.benchmark_name()] = total / static_cast<double>(run.iterations);
    }
  }

  // Seconds per iteration of the first run whose name begins with `name`
  // (runs are named with their argument, "memcpy/sprite/1536"); 0 if none ran.
  double secondsOf(const std::string& name) const {
    const auto found = seconds_.lower_bound(name);
    return found != seconds_.end() && found->first.rfind(name, 0) == 0 ? found->second : 0.0;
  }

 private:
  Clock clock_;
  std::map<std::string, double> seconds_;
};

// Runs the benchmarks the command line selects, then the summary.
inline int runBenchmarks(int argc, char** argv, RunTimes& times, const std::function<void()>& summary) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&times);
  summary();
  benchmark::Shutdown();
  return 0;
}
