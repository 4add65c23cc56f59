// The function profiler: where a running game spends its processor time, per program, handler,
// action and framework operation. A developer makes one, calls `onStart` and `onStop` around what
// is to be measured, and reads `profile.csv`, sorted by total time. The "trace" mode instead
// prints on the console each call of a named program, handler or action.
//
//   gfprofile::profiler profiler;
//   profiler.onStart();
//   ... play ...
//   profiler.onStop();          writes ./profile.csv
//
// It takes the framework's one frame hook while it runs, and gives it back when it is stopped or
// dropped; a game that ends first takes the hook with it. Reports are never cleared: each later
// start and stop adds to the same ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/calls/frames.hpp"

namespace lanchuan::gfprofile {

// Seconds of processor time; only differences count.
using ProcessorClock = std::function<double()>;
// The processor time of this process.
double processor_seconds();

struct FuncTitle {
  std::string name;
  // The short name of the file where it is defined, or "C_FUNC" for a framework operation.
  std::string source;
  int line = 0;

  // Functions with the same key share one report.
  void key(std::string& into) const;
};

struct FuncReport {
  FuncTitle title;
  std::int64_t callcount = 0;
  double totaltime = 0;
  // When the open call began.
  std::optional<double> calltime;
};

struct Setup {
  ProcessorClock clock = processor_seconds;
  // Where the report is written.
  std::filesystem::path folder = ".";
};

class profiler {
 public:
  explicit profiler(Setup setup = {});
  profiler(const profiler&) = delete;
  ~profiler();

  void onStart(std::string_view mode = {});
  // Throws when the report cannot be written; the hook is removed all the same.
  void onStop(std::string_view mode = {});

  // In order of first sight.
  const std::vector<std::unique_ptr<FuncReport>>& reports() const { return m_reports; }
  std::filesystem::path report_path() const { return setup_.folder / "profile.csv"; }

 private:
  void onProfileHandler(FrameEvent event, const CallStack& stack);
  void onTraceHandler(FrameEvent event, const CallStack& stack);
  static FuncTitle onFuncTitle(const CallFrame& frame);
  FuncReport& onFuncReport(const CallFrame& frame);
  void onProfilieCall(FuncReport& report);
  void onProfilieReturn(FuncReport& report);
  void install(FrameHook hook);
  void write_report() const;

  Setup setup_;
  std::vector<std::unique_ptr<FuncReport>> m_reports;
  std::unordered_map<std::string, FuncReport*> m_reportsByTitle;
  // Reused for the key of each event, so that finding a report allocates nothing.
  std::string key_;
  double m_startTime = 0;
  double m_stopTime = 0;
  // The length of every profiled run so far, since the reports add up over all of them.
  double profiled_ = 0;
  // The serial of the game whose hook it holds; 0 for none.
  std::uint64_t hooked_ = 0;
};

}  // namespace lanchuan::gfprofile
