#include "platform/runtime/process.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>

extern char** environ;

namespace grotto::platform {

namespace {

// Started children not reaped yet. Only the main thread starts and reaps; the lock keeps a test
// that reaps from elsewhere safe.
std::mutex children_lock;
std::vector<pid_t> children;

}  // namespace

std::vector<std::string> split_arguments(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

int start_process(const std::string& program, std::string_view arguments) {
  if (program.empty()) throw ProcessError("cannot start a program: no program path given");
  std::vector<std::string> words = split_arguments(arguments);
  std::vector<char*> argv;
  argv.reserve(words.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0)
    throw ProcessError("cannot start the program \"" + program + "\": " + std::strerror(rc));
  std::lock_guard lock(children_lock);
  children.push_back(pid);
  return pid;
}

std::size_t reap_finished_processes() {
  std::lock_guard lock(children_lock);
  std::size_t reaped = 0;
  for (std::size_t i = 0; i < children.size();) {
    int status = 0;
    pid_t r = waitpid(children[i], &status, WNOHANG);
    // Ended (r is the pid), or no longer our child (ECHILD: someone else reaped it).
    if (r == children[i] || (r < 0 && errno == ECHILD)) {
      children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
      ++reaped;
    } else {
      ++i;
    }
  }
  return reaped;
}

std::size_t unreaped_processes() {
  std::lock_guard lock(children_lock);
  return children.size();
}

}  // namespace grotto::platform
