#pragma once

// The argument readers of effect-script commands: plain searches in a command's text
// (`moto_str` after the interpreter's second substitution). Missing keywords read as empty
// text or 0; numbers are read leniently (str::str_int, str::str_flo).

#include <string>
#include <string_view>

#include "core/str.hpp"

namespace grotto::kouka_hikisu {

// The text after the first occurrence of key; empty when key is absent.
inline std::string_view after(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + key.size());
}
// The text after the last occurrence of key; empty when key is absent.
inline std::string_view after_last(std::string_view text, std::string_view key) {
  const std::size_t at = text.rfind(key);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + key.size());
}
// The text before the first occurrence of key; all of it when key is absent.
inline std::string_view before(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  return at == std::string_view::npos ? text : text.substr(0, at);
}
inline bool has(std::string_view text, std::string_view key) {
  return text.find(key) != std::string_view::npos;
}

// The readers over one command text.
struct reader {
  std::string_view moto;

  // The text after the first "＿" (all of it without one), cut before the next "＆".
  std::string arg() const {
    const std::size_t at = moto.find("＿");
    return std::string(before(at == std::string_view::npos ? moto : moto.substr(at + 3), "＆"));
  }
  // arg, further cut before the first "＠".
  std::string arg_at() const { return std::string(before(arg(), "＠")); }
  // The number after the first (after_last: the last) occurrence of key; 0 when absent.
  float after_num(std::string_view key) const {
    return has(moto, key) ? str::str_flo(std::string(after(moto, key))) : 0.0f;
  }
  float after_last_num(std::string_view key) const {
    return has(moto, key) ? str::str_flo(std::string(after_last(moto, key))) : 0.0f;
  }
  // The text after the first "＆"; empty without one.
  std::string spare() const { return std::string(after(moto, "＆")); }
  // After "＆ジャンプ＠" up to the next "＆"; empty without one.
  std::string jump() const { return std::string(before(after(moto, "＆ジャンプ＠"), "＆")); }
  // After "＆カラー" up to the next "＆", cut before "＠"; "255_255_255" without one.
  std::string colour() const {
    if (!has(moto, "＆カラー")) return "255_255_255";
    return std::string(before(before(after(moto, "＆カラー"), "＆"), "＠"));
  }
  // A database part: after key up to the next "＆", then the part after its first "＠".
  std::string db_part(std::string_view key) const {
    const std::string_view part = before(after(moto, key), "＆");
    return std::string(has(part, "＠") ? after(part, "＠") : part);
  }
  bool taisyou_switch() const { return has(moto, "＆対象"); }
};

}  // namespace grotto::kouka_hikisu
