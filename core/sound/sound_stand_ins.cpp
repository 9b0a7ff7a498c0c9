#include "core/sound/sound_stand_ins.hpp"

#include <chrono>
#include <ctime>

#include "core/g.hpp"
#include "platform/runtime/runtime.hpp"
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
  return it == entries().end() ? std::string() : it->second;
}

void data(const std::string& title, float value) {
  entries()[title] = platform::number_text(value);
}

void set_entry(const std::string& title, const std::string& text) {
  entries()[title] = text;
}

void reset_defaults() {
  entries() = {{"bgm", "0.35"}, {"se", "0.35"}, {"voice_DB", "0.60"}};
}

}  // namespace save_g

// ---- picture ----

namespace picture {

double key_list_time() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_min * 60000.0 + local.tm_sec * 1000.0 + static_cast<double>(ms.count() % 1000);
}

std::string get_syori_check(const std::string&) {
  return g::get_NOW_time_ID();
}

}  // namespace picture

}  // namespace grotto::sound_stand_in
