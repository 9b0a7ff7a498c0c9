#pragma once

// Starting another program without a shell and without waiting for it, and reaping the programs
// started so that none is left behind as a zombie.
//
// `start_process` splits the argument text at runs of blanks (spaces and tabs) into words, with
// no quoting, the way a Windows program's runtime splits its command line: "/close" is one word,
// "" none. The program is started by path through posix_spawn (no shell, no PATH search) with the
// environment of this process; the call returns as soon as the child exists. A program that
// cannot be started (missing, not executable) throws ProcessError naming the path and the reason.
//
// Each started child stays in a table until `reap_finished_processes` finds it ended
// (waitpid with WNOHANG, one pid at a time, so children started elsewhere are never touched).
// app/ calls it once a frame; a test may call it itself.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::platform {

class ProcessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of an argument text: split at runs of spaces and tabs, empty words dropped.
std::vector<std::string> split_arguments(std::string_view text);

// Starts `program` with the words of `arguments`; returns the child's process id.
int start_process(const std::string& program, std::string_view arguments);

// Reaps every started child that has ended; returns how many were reaped.
std::size_t reap_finished_processes();
// Children started and not reaped yet.
std::size_t unreaped_processes();

}  // namespace grotto::platform
