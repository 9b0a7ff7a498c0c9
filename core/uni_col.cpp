#include "core/uni_col.hpp"

#include <vector>

#include "core/d.hpp"
#include "core/str.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::uni_col {
namespace {

bool names_source_file(std::string_view line) {
  return line.find(".cpp") != std::string_view::npos || line.find(".hpp") != std::string_view::npos;
}

}  // namespace

void main(platform::Task<void> task) {
  platform::detach(RunTaskHandlingErrorAsync(std::move(task)));
}

platform::Task<void> RunTaskHandlingErrorAsync(platform::Task<void> task) {
  std::exception_ptr failure;
  try {
    co_await task;
  } catch (...) {  // the runner takes every failure, the cancellation type included
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // At quit the scheduler unwinds every waiting flow only to free it: nothing to report.
  if (platform::runtime().scheduler.shutting_down()) co_return;
  std::string line = "エラー!：" + report(platform::describe_failure(failure));
  if (platform::is_cancellation(failure)) {
    // Only the debug log tells of a cancelled flow (every soft reset cancels some), as an
    // ordinary line: a reset is no failure.
    if (d::debag_flag == 1) d::b(line, 0, 1);
    co_return;
  }
  d::b(line, 1, 1);  // an error line reaches the engine log in every run
  platform::log().mark_flow_failed();
}

std::string report(std::string_view failure_text) {
  std::string text(failure_text);
  if (auto cut = text.find("--- End of stack"); cut != std::string::npos) text.resize(cut);
  for (char& c : text)
    if (c == '\r') c = '\n';
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (true) {
    std::size_t next = text.find('\n', pos);
    lines.push_back(text.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  std::string out = str::font_color(lines[0], 255, 0, 0) + "\n";
  std::string others;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (names_source_file(lines[i]))
      out += str::font_color(lines[i], 0, 255, 0) + "\n";
    else
      others += lines[i] + "\n";
  }
  return out + others;
}

}  // namespace grotto::uni_col
