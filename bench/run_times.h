#pragma once
// Benchmarks report their figures as ratios between runs of one process.
// This reporter prints as usual and keeps each run's seconds per iteration
// by name, so a summary can be printed once every run is in. It takes what
// the flags make of the runs: single runs, repetitions (their median) or
// only the aggregates (the median aggregate).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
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
      if (run.error_occurred || run.iterations == 0) continue;
      const double adjusted = clock_ == Clock::cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
      const double seconds = adjusted / benchmark::GetTimeUnitMultiplier(run.time_unit);
      Figures& figures = figures_[run.run_name.str()];
      if (run.run_type == Run::RT_Iteration) {
        figures.repetitions.push_back(seconds);
      } else if (run.aggregate_name == "median") {
        figures.median = seconds;
      }
    }
  }

  // Seconds per iteration of the first run whose name begins with `name`
  // (runs are named with their argument, "memcpy/sprite/1536"); 0 if none ran.
  double secondsOf(const std::string& name) const {
    const auto found = figures_.lower_bound(name);
    if (found == figures_.end() || found->first.rfind(name, 0) != 0) return 0.0;
    return found->second.seconds();
  }

  // True when every one of `names` ran; otherwise prints that `line` was
  // not measured, and which of them is missing, so no summary line goes
  // silently missing under a filter.
  bool measured(std::initializer_list<std::string> names, const std::string& line) const {
    for (const std::string& name : names) {
      if (secondsOf(name) > 0) continue;
      std::printf("%s: not measured in this run (%s did not run)\n", line.c_str(), name.c_str());
      return false;
    }
    return true;
  }

 private:
  struct Figures {
    std::vector<double> repetitions;
    double median = 0.0;
    double seconds() const {
      if (repetitions.empty()) return median;
      std::vector<double> sorted = repetitions;
      std::sort(sorted.begin(), sorted.end());
      const std::size_t middle = sorted.size() / 2;
      return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
  };

  Clock clock_;
  std::map<std::string, Figures> figures_;
};

// Runs the benchmarks the command line selects, then the summary.
inline int runBenchmarks(int argc, char** argv, RunTimes& times, const std::function<void()>& summary) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&times);
  summary();
  benchmark::Shutdown();
  return 0;
}
