#pragma once

// The console's report, and at its end a table of the medians (of the one run where there are no
// repetitions): a row per case in the given order and a column per way of computing it, for
// benchmarks named "case:way", then the ratios asked for, each slower way's time over a faster
// one's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class MedianTable : public benchmark::ConsoleReporter {
 public:
  using Ratio = std::pair<std::string, std::string>;  // slower way, faster way

  MedianTable(std::vector<std::string> cases, std::vector<std::string> ways,
              std::vector<Ratio> ratios)
      : cases_(std::move(cases)), ways_(std::move(ways)), ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      const std::string& name = run.run_name.function_name;
      const std::size_t colon = name.find(':');
      times_[name.substr(0, colon)][name.substr(colon + 1)] =
          run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nMedians, CPU time in microseconds:\n%-14s", "case");
    for (const std::string& way : ways_) std::printf(" %15s", way.c_str());
    for (const auto& [slower, faster] : ratios_)
      std::printf(" %s/%s", slower.c_str(), faster.c_str());
    std::printf("\n");
    for (const std::string& name_of_case : cases_) {
      if (times_.count(name_of_case) == 0) continue;  // left out by a filter
      std::map<std::string, double>& times = times_[name_of_case];
      std::printf("%-14s", name_of_case.c_str());
      for (const std::string& way : ways_) {
        if (times.count(way) != 0)
          std::printf(" %15.3f", times[way]);
        else
          std::printf(" %15s", "-");
      }
      for (const auto& [slower, faster] : ratios_) {
        const int width = static_cast<int>(slower.size() + faster.size() + 1);
        if (times.count(slower) != 0 && times.count(faster) != 0)
          std::printf(" %*.1f", width, times[slower] / times[faster]);
        else
          std::printf(" %*s", width, "-");
      }
      std::printf("\n");
    }
  }

 private:
  std::vector<std::string> cases_;
  std::vector<std::string> ways_;
  std::vector<Ratio> ratios_;
  std::map<std::string, std::map<std::string, double>> times_;
};
