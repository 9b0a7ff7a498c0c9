#pragma once

// The engine log (standard error), LogCapture for tests, and the "a flow failed" mark that makes
// the exit status 1.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::platform {

enum class LogLevel { info, error };

// The engine log: ordinary and error lines, written to standard error unless a test captures
// them. It also remembers whether a flow failed, which decides the exit status of a run.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void info(std::string_view line) { write(LogLevel::info, line); }
  void error(std::string_view line) { write(LogLevel::error, line); }
  void write(LogLevel level, std::string_view line);

  // Replaces the destination (standard error by default); an empty sink restores it.
  void set_sink(Sink sink) { sink_ = std::move(sink); }

  // A flow ended with a failure that was reported (not a cancellation).
  void mark_flow_failed() { flow_failed_ = true; }
  bool flow_failed() const { return flow_failed_; }
  void clear_flow_failed() { flow_failed_ = false; }

 private:
  Sink sink_;
  bool flow_failed_ = false;
};

Log& log();

// Captures the engine log while it lives (tests); restores the previous sink on destruction.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  std::size_t count_containing(std::string_view part) const;
  std::size_t error_count() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  bool had_failure_;
};

}  // namespace grotto::platform
