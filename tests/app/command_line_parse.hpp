#pragma once

// The command line of grotto read from a list of arguments, the program's name put in front.

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.hpp"

namespace grotto::app {

inline std::optional<CommandLine> parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "grotto");
  return parse_command_line(static_cast<int>(args.size()), args.data(), error);
}

}  // namespace grotto::app
