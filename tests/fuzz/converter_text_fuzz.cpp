// The script converters over any text: the main-text converter's `syori` (ill-formed UTF-8, no
// speaker lines, lone "：", runs of line feeds, "＄" chunks and angle brackets included) and the
// reverse and voice-actor converters' `syori` over every block of its script as the loader cuts
// it, and over the blocks of the fuzzed text read as a script; the voice file filler's `syori`
// over the pieces of both texts between "＊＊＊＊", with the folders of their heads. Whatever the
// text: no crash; CR LF line ends convert as LF; for dialogue in UTF-8 that the script format can
// hold as text (no "＄", "＜", "<", "＊", "/" or CR), every non-empty line without a colon or ">"
// comes back whole as a line of the reversed text; and the filler changes nothing of a piece but
// its voice lines, behind the separator it puts in front. (In ill-formed UTF-8 a speaker line may
// not be found: a pattern cannot match across an ill-formed byte, so such text is only checked
// not to crash.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "data/save_adv.hpp"
#include "data/split_text.hpp"
#include "devtools/play_daihon_0bunsyou.hpp"
#include "devtools/play_daihon_1seiyu.hpp"
#include "devtools/play_daihon_2onsei_ume.hpp"
#include "devtools/play_daihon_4sasie.hpp"
#include "devtools/play_daihon_6gyakumodosi.hpp"
#include "platform/text/utf8.hpp"
#include "script/play_text_com.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

std::string reversed(play_daihon_6gyakumodosi& reverse, const std::string& script) {
  std::string out;
  for (const play_text_com::one_datas& block : play_text_com::read_txt_str(script).data_list) {
    std::string paragraph = reverse.syori(block.moto_str);
    if (!paragraph.empty()) out += paragraph + "\n\n\n";
  }
  return out;
}

// Every block of the script through the voice-actor converter in the layout the flags pick.
void voice_actor(const std::string& script, int flags) {
  play_daihon_1seiyu actor;
  actor.chara_sitei_flag = flags & 3;
  actor.mozi_only = (flags >> 2) & 1;
  actor.word_su_keisan = (flags >> 3) & 1;
  actor.word_FLAG = (flags >> 4) & 1;
  actor.akusiro_flag = (flags >> 5) & 1;
  actor.onsei_nukidasi_you = (flags >> 6) & 1;
  actor.DB_MODE_FLAG = 1;
  for (const play_text_com::one_datas& block : play_text_com::read_txt_str(script).data_list) {
    (void)actor.syori(block.moto_str);
  }
}

// Without its voice lines: each "＄音声＿" up to and with the next line feed.
std::string without_voice_lines(std::string_view text) {
  static constexpr std::string_view mark = "＄音声＿";
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at; (at = text.find(mark, pos)) != std::string_view::npos;) {
    const std::size_t lf = text.find('\n', at + mark.size());
    if (lf == std::string_view::npos) break;
    out += text.substr(pos, at - pos);
    pos = lf + 1;
  }
  out += text.substr(pos);
  return out;
}

// The pieces of the text after its head through the filler, with the head's folders.
void voice_fill(const std::string& text, int flag) {
  play_daihon_2onsei_ume fill;
  fill.chara_sitei_flag = flag;
  const std::size_t head_end = text.find("＊＊syoki＊＊");
  if (head_end != std::string::npos) {
    for (std::string_view line : data_text::split(std::string_view(text).substr(0, head_end), "\n")) {
      static constexpr std::string_view colon = "：";
      const std::size_t at = line.find(colon);
      if (at != std::string_view::npos) {
        fill.name_onsei_floder.try_emplace(std::string(line.substr(0, at)),
                                           std::string(line.substr(at + colon.size())));
      }
    }
  }
  for (std::string_view piece : data_text::split(text, "＊＊＊＊")) {
    const std::string block(piece);
    const std::string out = fill.syori(block, "fuzz");
    if (out.empty()) {
      fuzz::require(block.find_first_not_of('\n') == std::string::npos,
                    "only a block of line feeds gives nothing");
      continue;
    }
    fuzz::require(out.starts_with("＊＊＊＊\n"), "a separator in front");
    fuzz::require(without_voice_lines(out.substr(std::string_view("＊＊＊＊\n").size())) ==
                      without_voice_lines(block),
                  "only the voice lines change");
  }
}

// Every block of the script through the composition list's and the capture's command reading (the
// capture's flag rules without drawing): each composition names every background with a path.
void compositions(const std::string& script) {
  for (auto kind : {play_daihon::sasie_class::list, play_daihon::sasie_class::capture}) {
    save::adv = save_adv();
    play_daihon_4sasie list;
    for (const play_text_com::one_datas& block : play_text_com::read_txt_str(script).data_list) {
      play_daihon::sasie_block(block.moto_str, kind, nullptr, list.chk_pic_flag, [&] {
        std::size_t with_path = 0;
        for (const auto& [n, h] : save::adv.s_d.haikei_pic_data) with_path += !h.haikei_full_path.empty();
        const std::string c = play_daihon_4sasie::composition();
        std::size_t pieces = c.empty() ? 0 : 1;
        for (std::size_t at = 0; (at = c.find("＠＠", at)) != std::string::npos; at += 1) ++pieces;
        fuzz::require(pieces >= with_path, "every background with a path is in the composition");
        list.sasie_output("f");
      });
    }
    (void)list.list_text();
  }
  save::adv = save_adv();
}

bool holds_any(std::string_view text, std::initializer_list<std::string_view> marks) {
  for (std::string_view mark : marks)
    if (text.find(mark) != std::string_view::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  const std::string text = fuzz::text_of(data, size);

  play_daihon_0bunsyou main_text;
  const std::string script = main_text.syori(text);
  if (text.find('\r') == std::string::npos) {
    fuzz::require(main_text.syori(fuzz::with_crlf(text)) == script, "CR LF converts as LF");
  }

  play_daihon_6gyakumodosi reverse;
  const std::string back = reversed(reverse, script);
  (void)reversed(reverse, text);
  const int flags = size > 0 ? data[0] : 0;
  voice_actor(script, flags);
  voice_actor(text, flags);
  compositions(text);
  compositions(script);
  voice_fill(script, flags & 2);
  voice_fill(text, flags & 2);

  if (platform::utf8::valid(text) && !holds_any(text, {"＄", "＜", "<", "＊", "/", "\r"})) {
    std::unordered_set<std::string_view> lines;
    for (std::string_view line : data_text::split(back, "\n")) lines.insert(line);
    for (std::string_view line : data_text::split(text, "\n")) {
      if (line.empty() || holds_any(line, {"：", ":", "＞", ">"})) continue;
      fuzz::require(lines.contains(line), "every spoken line comes back");
    }
  }
  return 0;
}
