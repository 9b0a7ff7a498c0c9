#pragma once

// Runs one of the built command-line tools through the shell and captures what it prints on
// standard output (standard error is dropped) and its exit status.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace grotto::testing {

struct ToolRun {
  int status;  // the exit status, -1 when the tool did not exit normally
  std::string out;
};

inline ToolRun run_tool(const std::string& exe, const std::string& args) {
  std::string cmd = exe + " " + args + " 2>/dev/null";
  ToolRun run{-1, ""};
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace grotto::testing
