#include "devtools/profiler/gfprofile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "framework/runtime.hpp"

namespace lanchuan::gfprofile {
namespace {

std::string_view short_name(std::string_view file) {
  const auto slash = file.find_last_of('/');
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

}  // namespace

double processor_seconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void FuncTitle::key(std::string& into) const {
  into.assign(name).append(",").append(source).append(",");
  fmt::format_to(std::back_inserter(into), "{}", line);
}

profiler::profiler(Setup setup) : setup_(std::move(setup)) {}

profiler::~profiler() {
  // A game that has ended took its hook with it.
  if (Runtime::is_current(hooked_)) GF::set_frame_hook({});
}

void profiler::onStart(std::string_view mode) {
  m_startTime = setup_.clock();
  // A call left open by the last run did not return while it was watched; its return now would
  // count the time in between.
  for (const auto& report : m_reports) report->calltime.reset();
  if (mode == "trace") {
    install([this](FrameEvent event, const CallStack& stack) { onTraceHandler(event, stack); });
  } else {
    install([this](FrameEvent event, const CallStack& stack) { onProfileHandler(event, stack); });
  }
}

void profiler::onStop(std::string_view mode) {
  if (mode == "trace") return install({});
  m_stopTime = setup_.clock();
  install({});
  profiled_ += m_stopTime - m_startTime;
  write_report();
}

void profiler::install(FrameHook hook) {
  hooked_ = hook ? Runtime::current().serial() : 0;
  GF::set_frame_hook(std::move(hook));
}

void profiler::onProfileHandler(FrameEvent event, const CallStack& stack) {
  if (event == FrameEvent::line || stack.frames.empty()) return;
  FuncReport& report = onFuncReport(stack.frames.back());
  if (event == FrameEvent::call) {
    onProfilieCall(report);
  } else {
    onProfilieReturn(report);
  }
}

void profiler::onTraceHandler(FrameEvent event, const CallStack& stack) {
  if (event != FrameEvent::call || stack.frames.empty()) return;
  const CallFrame& frame = stack.frames.back();
  // Only the game's own functions: the framework's operations would drown them.
  if (frame.kind == FrameKind::native || frame.name.empty()) return;
  const FuncTitle title = onFuncTitle(frame);
  GF::host().print(fmt::format("{},{},{}", title.name, title.source, title.line));
}

FuncTitle profiler::onFuncTitle(const CallFrame& frame) {
  std::string name = frame.name.empty() ? "anonymous" : std::string(frame.name);
  if (frame.kind == FrameKind::native) return {.name = std::move(name), .source = "C_FUNC"};
  return {.name = std::move(name),
          .source = std::string(short_name(frame.defined_at.file_name())),
          .line = static_cast<int>(frame.defined_at.line())};
}

FuncReport& profiler::onFuncReport(const CallFrame& frame) {
  FuncTitle title = onFuncTitle(frame);
  title.key(key_);
  if (const auto found = m_reportsByTitle.find(key_); found != m_reportsByTitle.end())
    return *found->second;
  FuncReport& report = *m_reports.emplace_back(new FuncReport{.title = std::move(title)});
  m_reportsByTitle.emplace(key_, &report);
  return report;
}

void profiler::onProfilieCall(FuncReport& report) {
  // One open call per function: a nested call of the same one starts the time again, so only the
  // innermost of a recursion counts.
  report.calltime = setup_.clock();
  ++report.callcount;
}

void profiler::onProfilieReturn(FuncReport& report) {
  if (!report.calltime) return;
  report.totaltime += setup_.clock() - *std::exchange(report.calltime, std::nullopt);
}

void profiler::write_report() const {
  std::vector<const FuncReport*> sorted;
  for (const auto& report : m_reports) sorted.push_back(report.get());
  std::ranges::stable_sort(sorted, std::ranges::greater(), &FuncReport::totaltime);

  const std::filesystem::path path = report_path();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const auto fail = [&path] {
    throw std::runtime_error(
        fmt::format("cannot write the profile {}: {}", path.string(), std::strerror(errno)));
  };
  if (!file) fail();
  file << "Percent,TotalTime,AverageTime,CallCount,Function,Source,Line\n";
  for (const FuncReport* report : sorted) {
    // A report that saw only returns began before the profiler was started.
    if (report->callcount <= 0) continue;
    // A run too short to measure would otherwise give "nan".
    const double percent = profiled_ > 0 ? report->totaltime / profiled_ * 100 : 0;
    const double average = report->totaltime / static_cast<double>(report->callcount);
    file << fmt::format("{:6.2f},{:.3f},{:.3f},{},{},{},{}\n", percent, report->totaltime, average,
                        report->callcount, report->title.name, report->title.source,
                        report->title.line);
  }
  file.close();
  if (!file) fail();
}

}  // namespace lanchuan::gfprofile
