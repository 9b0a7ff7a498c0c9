#pragma once

// What every fuzz target shares: one set-up per process (the engine log silenced, the debug log
// off, a headless runtime, the escape table), a scratch folder of its own for targets that go
// through files, the "\0"-separated pieces of an input, a fixed save cipher, and `require`, which
// stops the run with a message when a property fails (libFuzzer then keeps the input as a crash).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::fuzz {

// A folder under the temporary folder for this process, removed at a normal exit.
class Scratch {
 public:
  // Under base, else the temporary folder.
  explicit Scratch(const std::string& base = "") {
    std::string pattern =
        ((base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base)) /
         "grotto-fuzz-XXXXXX")
            .string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("grotto fuzz: cannot make a scratch folder");
      std::abort();
    }
    path_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The process-wide set-up; the scratch folder is also the local data folder.
inline Scratch& setup() {
  static Scratch* scratch = [] {
    platform::log().set_sink([](platform::LogLevel, std::string_view) {});
    static platform::ScopedRuntime runtime;
    d::debag_flag = 0;
    d::asseting_flag = 0;
    file_cont::escape_data_set();
    static Scratch folder;
    runtime.get().data_folder = folder.path();
    c_temp::loacl_address = folder.path() + "/";
    return &folder;
  }();
  return *scratch;
}

// Makes the local data folder a scratch folder in memory (/dev/shm when there is one), for the
// targets that write saves: an atomic write flushes to disk, which on a busy disk takes longer
// than a fuzz input may. Returns that folder.
inline Scratch& use_memory_data_folder() {
  static Scratch* folder = [] {
    setup();
    static Scratch memory(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
    platform::runtime().data_folder = memory.path();
    c_temp::loacl_address = memory.path() + "/";
    return &memory;
  }();
  return *folder;
}

// Frames as a headless run has them, for the targets that step the runtime: the game's routines
// on the runtime's host, the headless clock, and frames of exactly 1/30 s for the waits.
inline void use_headless_frames() {
  static const bool made = [] {
    g::main_mono = &platform::runtime().host();
    platform::runtime().clock.use_headless(platform::DateTime{2026, 1, 1, 12, 0, 0, 0});
    g::flame_time = 1.0f / 30;
    return true;
  }();
  (void)made;
}

// Writes the bytes to path as they are: a plain write, since the fuzz input is no save. The old
// file is removed first, as truncating it would make ext4 flush it on close (auto_da_alloc),
// which costs far more than the parsing.
inline void write_input(const std::string& path, const void* data, std::size_t size) {
  ::unlink(path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
    std::perror(("grotto fuzz: cannot write " + path).c_str());
    std::abort();
  }
}

// Makes the scratch folder's "resources/" the built-in resources, with the files (name, text) in
// its sub-folder `sub`; they are there before the resources are indexed, so a target can rewrite
// them for every input. Returns the sub-folder's path.
inline std::string resource_files(
    const std::string& sub, std::initializer_list<std::pair<std::string, std::string_view>> files) {
  const std::string folder = setup() / ("resources/" + sub);
  std::filesystem::create_directories(folder);
  for (const auto& [name, text] : files) write_input(folder + "/" + name, text.data(), text.size());
  game_settings::resources_folder = setup() / "resources";
  return folder;
}

inline std::string text_of(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The text with every LF made CR LF.
inline std::string with_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The pieces of text between "\0" bytes (one piece when there is none).
inline std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out;
  std::size_t begin = 0;
  for (std::size_t at; (at = text.find('\0', begin)) != std::string::npos; begin = at + 1) {
    out.push_back(text.substr(begin, at - begin));
  }
  out.push_back(text.substr(begin));
  return out;
}

// Makes the string cipher of the saves from a fixed key and vector (once a process), for the
// targets that read or write saves.
inline void use_save_cipher() {
  static const bool made = [] {
    platform::Block16 key{}, iv{};
    for (std::size_t i = 0; i < key.size(); ++i) {
      key[i] = static_cast<std::uint8_t>('a' + i);
      iv[i] = static_cast<std::uint8_t>('A' + i);
    }
    file_cont::rijndael_g.emplace(key, iv);
    return true;
  }();
  (void)made;
}

// Stops the run when a property does not hold.
inline void require(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace grotto::fuzz
