/*
 * Builds the converter a command line asks for, runs it as a flow and lists the converters for the
 * help text. make_converter comes first, since convert_run only borrows the converter and the
 * result, and both must outlive its task.
 */
#include "app/convert_run.hpp"

#include <cstdio>

#include "devtools/play_daihon.hpp"
#include "platform/runtime/log.hpp"

namespace grotto::app {

std::unique_ptr<converters::converter> make_converter(const CommandLine& cl, std::string* error) {
  const converters::entry* found = converters::find(cl.convert);
  if (!found) {
    *error = "no converter \"" + cl.convert + "\" (grotto --help lists them)";
    return nullptr;
  }
  std::unique_ptr<converters::converter> conv = found->make();
  for (const auto& [name, value] : cl.convert_set) {
    std::string why;
    // The first field that is refused ends the build, and the half-set converter is freed with
    // conv.
    if (!converters::set_field(*conv, name, value, &why)) {
      *error = "--set " + name + "=" + value + ": " + why + " (converter \"" + cl.convert + "\")";
      return nullptr;
    }
  }
  for (const std::string& entry : cl.convert_entries) conv->add_entry(entry);
  return conv;
}

platform::Task<void> convert_run(converters::converter& conv, convert_run_result& result) {
  // Done also when zikkou throws (the failure is reported by the flow's runner).
  struct done_mark {
    convert_run_result& result;
    ~done_mark() { result.done = true; }
  } mark{result};
  // failed_writes is a running count, so only its growth belongs to this run: 2 before and 5 after
  // means 3 lost files.
  const int failed_before = play_daihon::failed_writes;
  conv.zikkou();
  if (int lost = play_daihon::failed_writes - failed_before; lost > 0) {
    platform::log().error("grotto: the converter could not write " + std::to_string(lost) +
                          " file(s) (see the debug log)");
    platform::log().mark_flow_failed();
  }
  co_return;
}

std::string convert_help() {
  std::string out;
  for (const converters::entry& e : converters::all()) {
    char line[64];
    // Names are padded to 12 bytes to align the summaries; the buffer holds a name of up to 50
    // bytes, and snprintf cuts a longer one.
    std::snprintf(line, sizeof line, "  converter %-12s ", e.name.c_str());
    out += line + e.summary + "\n";
  }
  return out;
}

}  // namespace grotto::app
