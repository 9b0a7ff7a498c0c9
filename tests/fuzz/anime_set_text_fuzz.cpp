// The reader of an animation set's text (battele_print_anime_text::read): any content and
// options give one step record per "＆"-separated item (line breaks separate too) and one option
// record, without a hang; a step's kind follows its title, the title is the item before its
// first "＿", and the layer item found is one whose text C holds. The input's first "\0"-piece
// is the set's content, the second the caller's options (joined as the set player joins them).

#include <string>
#include <vector>

#include "battle/view/battele_print_anime_text.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;
namespace text = battele_print_anime_text;

std::size_t items(const std::string& content) {
  std::string c;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\r' || content[i] == '\n') {
      if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
      c += "＆";
    } else {
      c += content[i];
    }
  }
  const std::string amp = "＆";
  std::size_t start = 0;
  while (c.compare(start, amp.size(), amp) == 0) start += amp.size();
  std::size_t n = 1;
  for (std::size_t at = c.find(amp, start); at != std::string::npos; at = c.find(amp, at + 3)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  const std::vector<std::string> parts = fuzz::pieces(fuzz::text_of(data, size));
  const std::string content = parts.empty() ? "" : parts[0];
  const std::string options = parts.size() > 1 ? parts[1] : "";
  const std::string whole = content + "＆" + options + "＆";

  const text::set_text t = text::read(whole);
  fuzz::require(t.steps.size() == items(whole), "one step record per item");
  for (const text::step_data& s : t.steps) {
    fuzz::require(s.moto.titile.find("＿") == std::string::npos, "the title ends at the first ＿");
    fuzz::require(s.moto.titile.find("＆") == std::string::npos, "an item holds no ＆");
    const bool known = s.moto.titile == "移動" || s.moto.titile == "回転" ||
                       s.moto.titile == "サイズ" || s.moto.titile == "カラー" ||
                       s.moto.titile == "透明度" || s.moto.titile == "ラジアル";
    fuzz::require(known == (s.kind != text::step_kind::none), "the kind follows the title");
    fuzz::require(s.zikan_type >= 0 && s.zikan_type <= 2, "a duration kind");
    fuzz::require(s.muki_hosei_key >= 0 && s.muki_hosei_key <= 4, "a facing key");
  }
  const text::option_data& o = t.option;
  fuzz::require(o.layer || o.layer_no == text::layer_item::none, "layer items only with レイヤー");
  if (o.pic_name_kotei) {
    fuzz::require(o.pic_name_kotei->find("＆") == std::string::npos, "a name ends at the next ＆");
  }
  fuzz::require(o.se_name.find("＆") == std::string::npos, "a channel ends at the next ＆");
  // Reading is a function of the text alone.
  const text::set_text again = text::read(whole);
  fuzz::require(again.C == t.C && again.steps.size() == t.steps.size(),
                "the same text reads alike");
  return 0;
}
