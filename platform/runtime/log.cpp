/*
 * Routes each log line to the installed sink or else to standard error; a LogCapture installs
 * itself as that sink.
 */
#include "platform/runtime/log.hpp"

#include <cstdio>
#include <vector>

namespace grotto::platform {

void Log::write(LogLevel level, std::string_view line) {
  if (sink_) {
    sink_(level, line);
    return;
  }
  const char* prefix = level == LogLevel::error ? "[error] " : "";
  // The precision bounds the print, since a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

Log& log() {
  static Log instance;
  return instance;
}

LogCapture::LogCapture() : had_failure_(log().flow_failed()) {
  log().set_sink([this](LogLevel level, std::string_view line) {
    // Copied because the view may not outlive the call.
    lines_.push_back({level, std::string(line)});
  });
}

LogCapture::~LogCapture() {
  log().set_sink({});
  // A failure marked before the capture stays marked; one marked during it is dropped.
  if (!had_failure_) log().clear_flow_failed();
}

std::size_t LogCapture::count_containing(std::string_view part) const {
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (l.text.find(part) != std::string::npos) ++n;
  return n;
}

std::size_t LogCapture::error_count() const {
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (l.level == LogLevel::error) ++n;
  return n;
}

}  // namespace grotto::platform
