#pragma once

// Runs one of the built command-line tools through the shell and captures what it prints on
// standard output and on standard error, and its exit status.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace grotto::testing {

struct ToolRun {
  int status;       // the exit status, -1 when the tool did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

inline ToolRun run_tool(const std::string& exe, const std::string& args) {
  ToolRun run{-1, "", ""};
  std::string err_file = (std::filesystem::temp_directory_path() / "tool-err-XXXXXX").string();
  const int fd = ::mkstemp(err_file.data());
  if (fd < 0) return run;
  ::close(fd);
  std::string cmd = exe + " " + args + " 2>" + err_file;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (pipe) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream in(err_file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  run.err = text.str();
  std::error_code ec;
  std::filesystem::remove(err_file, ec);
  return run;
}

}  // namespace grotto::testing
