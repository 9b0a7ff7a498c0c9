// An effect script with a fuzzed variable table: substituted as a run does (spare calls, then
// variables, until nothing changes, at most 30 passes), split and compiled in a release and in a
// debug run. The input is the script, then "\0"-separated names and values of up to 16
// variables. Nothing fails or hangs; no substitution grows a text past the limit; the written
// commands come out in order, each with a name free of the title cuts; every jump target points
// at the command that defines or closes it; the debug run differs from the release run only by
// the "エラー" mark on the first command.
//
// The compiled text is cut to its first `compile_max` bytes (at a "＄"): a substitution may grow a
// script to `syori_str_max` (64 KiB), and compiling that twice with the debug run's listing and
// lines took a fifth of a second under the sanitizers on a loaded machine; a quarter of it is
// still eight times the longest stored script, and it keeps one input well inside libFuzzer's
// second.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/battele_syori.hpp"
#include "core/d.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

constexpr std::size_t compile_max = 16 * 1024;

std::vector<std::string> split(const std::string& text, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t begin = 0;
  for (std::size_t at; (at = text.find(sep, begin)) != std::string::npos; begin = at + sep.size()) {
    out.push_back(text.substr(begin, at - begin));
  }
  out.push_back(text.substr(begin));
  return out;
}

bool has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  const std::vector<std::string> parts = split(fuzz::text_of(data, size), std::string(1, '\0'));
  sub::str_dic hensu;
  for (std::size_t i = 1; i + 1 < parts.size() && hensu.size() < 16; i += 2) {
    hensu[parts[i]] = parts[i + 1];
  }

  // Substitution as a run alternates it.
  std::string script = parts[0];
  for (int pass = 0; pass < 30; ++pass) {
    const std::string yobi = battele_syori::syori_str_yobi_yobidasi(hensu, script);
    const std::string next = battele_syori::syori_str_tikan(hensu, yobi);
    fuzz::require(yobi.size() <= battele_syori::syori_str_max + script.size() + 3,
                  "spare calls stay within the limit");
    fuzz::require(next.size() <= battele_syori::syori_str_max + yobi.size(),
                  "variables stay within the limit");
    if (next == script) break;
    script = next;
  }
  fuzz::require(battele_syori::syori_str_tikan({}, script) == script, "no variables, no change");
  if (script.size() > compile_max) {
    const std::size_t cut = script.rfind("＄", compile_max);
    script.resize(cut == std::string::npos ? 0 : cut);
  }

  d::debag_flag = 0;
  const cls::battele_syori_NAIYOU release = battele_syori::syori_kouka_data_get(script);
  d::debag_flag = 1;
  d::iee_flag = 1;  // debug lines to d::d_data_list, not to a file
  const cls::battele_syori_NAIYOU debug = battele_syori::syori_kouka_data_get(script);
  d::debag_flag = 0;
  d::iee_flag = 0;
  d::d_data_list.clear();

  // The written commands, in order; generated ones begin with "＄", which no written one holds.
  std::vector<std::string> written;
  for (const std::string& piece : split(script, "＄")) {
    if (!piece.empty()) written.push_back(piece);
  }
  std::vector<std::string> kept;
  for (const auto& c : release.syori_list) {
    if (c.moto_str.rfind("＄", 0) == 0) continue;
    kept.push_back(c.moto_str);
    fuzz::require(!has(c.titile, "＆") && !has(c.titile, "＠") && !has(c.titile, "％") &&
                      !has(c.titile, "＿") && !has(c.sub_titile, "＿"),
                  "names and arguments are cut at the title separators");
  }
  fuzz::require(kept == written, "every written command, in order");

  for (const auto& [name, iti] : release.GOTO_END_iti_dic) {
    fuzz::require(iti >= 0 && static_cast<std::size_t>(iti) < release.syori_list.size(),
                  "a jump target inside the list");
    const auto& c = release.syori_list[static_cast<std::size_t>(iti)];
    fuzz::require(c.GOTO_END_type == name || c.sub_titile == name,
                  "a jump target at the command that defines or closes it");
  }

  fuzz::require(debug.syori_list.size() == release.syori_list.size(), "the same list");
  for (std::size_t i = 0; i < debug.syori_list.size(); ++i) {
    const auto& a = debug.syori_list[i];
    const auto& b = release.syori_list[i];
    const bool marked = i == 0 && a.GOTO_type == "エラー";
    fuzz::require(a.moto_str == b.moto_str && a.naiyou == b.naiyou && a.titile == b.titile &&
                      (marked || a.GOTO_type == b.GOTO_type),
                  "a debug run adds only the mark");
  }
  return 0;
}
