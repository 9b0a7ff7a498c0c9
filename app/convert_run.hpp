#pragma once

// `grotto --convert NAME [--set FIELD=VALUE]... [ENTRY]...`: in place of the title, after the
// start-up chain (so the tables and assets are loaded), a script converter of devtools/ runs on
// the entries and the run ends.

#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "devtools/converters.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::app {

// The converter the command line names, its fields set in order and the entries appended to its
// file list. Null, with `error` naming the converter, the field or the value, when there is no
// such converter or field or a value does not read as its field's type (a bad command line).
std::unique_ptr<converters::converter> make_converter(const CommandLine& cl, std::string* error);

struct convert_run_result {
  bool done = false;  // the run has finished; the frame loop may stop
};

// The flow run as the title: `zikkou`, then done. A result that could not be written is a failed
// flow (exit status 1), with one error line.
platform::Task<void> convert_run(converters::converter& conv, convert_run_result& result);

// The --help lines of the converters.
std::string convert_help();

}  // namespace grotto::app
