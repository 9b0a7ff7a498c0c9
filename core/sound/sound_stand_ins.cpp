/*
 * Keeps settings as texts by title in one in-memory table shared by the whole process, which every
 * function here reaches through entries().
 */
#include "core/sound/sound_stand_ins.hpp"

#include "platform/text/number_format.hpp"

namespace grotto::sound_stand_in {

// ---- save_g ----

namespace save_g {
namespace {
std::map<std::string, std::string>& entries() {
  static std::map<std::string, std::string> e = {
      {"bgm", "0.35"}, {"se", "0.35"}, {"voice_DB", "0.60"}};
  return e;
}
}  // namespace

std::string data(const std::string& title) {
  auto it = entries().find(title);
  // A missing title and an entry holding "" look the same to the caller.
  return it == entries().end() ? std::string() : it->second;
}

void data(const std::string& title, float value) {
  entries()[title] = platform::number_text(value);
}

void set_entry(const std::string& title, const std::string& text) {
  entries()[title] = text;
}

void reset_defaults() {
  // Replaces the whole table, so titles added since are dropped too; keep these values equal to
  // those in entries().
  entries() = {{"bgm", "0.35"}, {"se", "0.35"}, {"voice_DB", "0.60"}};
}

}  // namespace save_g

}  // namespace grotto::sound_stand_in
