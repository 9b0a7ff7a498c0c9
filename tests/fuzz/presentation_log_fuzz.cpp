// Presentation log commands. Any line (the input after its first byte) read by
// cls::battele::ensyutu_data follows the reading rule: the title is the text before the first
// "＄" without "＃", the field text everything after it, every key free of "＄" and answering its
// first value. Then a writer operation (picked by the first byte) takes the input's
// "\0"-separated pieces as its texts: what it writes is one command whose title is the
// operation's, whose every text argument reads back as written, and whose fields, written again
// in the order they were read, give the same line (unless a text holds "＆＄", which the writer
// lets through unchanged).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "core/str.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;
using W = battele_print_bunki;

struct written {
  std::string title;
  std::vector<std::pair<std::string, std::string>> texts;  // field, the text given
};

struct operation {
  std::string title;
  std::function<std::vector<std::pair<std::string, std::string>>(
      W&, const std::vector<std::string>&, float)>
      write;
};

// Every writer operation with a text argument, and the field each text goes to (when it is
// written: optional fields only for a text that is not empty).
const std::vector<operation>& operations() {
  using T = std::vector<std::pair<std::string, std::string>>;
  static const std::vector<operation> all = {
      {"アニメ",
       [](W& w, auto& a, float f) {
         w.anime(a[0], 0, 1, static_cast<int>(f), a[1]);
         return a[0].empty() ? T{} : T{{"名前", a[0]}, {"予備", a[1]}};
       }},
      {"モーション",
       [](W& w, auto& a, float f) {
         w.motion(a[0], 0, static_cast<int>(f), a[1], 1);
         return a[0].empty() ? T{} : T{{"名前", a[0]}};
       }},
      {"表情",
       [](W& w, auto& a, float) {
         w.hyou_zyou(a[0], 1, 0, 1);
         return a[0].empty() ? T{} : T{{"名前", a[0]}};
       }},
      {"SE",
       [](W& w, auto& a, float f) {
         w.SE(a[0], f, a[1]);
         return T{{"名前", a[0]}, {"実行", a[1]}};
       }},
      {"文章_キャラ_ダメージ",
       [](W& w, auto& a, float) {
         w.chara_msg_damegi(0, a[0], a[1]);
         return T{{"文", a[0]}, {"カラー", a[1]}};
       }},
      {"文章DB_キャラ_ダメージ",
       [](W& w, auto& a, float) {
         w.chara_msg_damegiDB(1, a[0], a[1], a[2], a[3]);
         return T{{"DB", a[0]}, {"文", a[1]}, {"項目", a[2]}, {"カラー", a[3]}};
       }},
      {"文章_キャラ_状態",
       [](W& w, auto& a, float f) {
         w.chara_msg_zyoutai(0, a[0], f, a[1]);
         return T{{"文", a[0]}, {"カラー", a[1]}};
       }},
      {"文章DB_キャラ_状態",
       [](W& w, auto& a, float f) {
         w.chara_msg_zyoutaiDB(0, a[0], a[1], a[2], f, a[3], a[4]);
         return T{{"DB", a[0]}, {"文", a[1]}, {"項目", a[2]}, {"カラー", a[3]}, {"予備表示", a[4]}};
       }},
      {"文章_キャラ_ステ",
       [](W& w, auto& a, float f) {
         w.chara_msg_st(1, a[0], f, a[1]);
         return T{{"文", a[0]}, {"カラー", a[1]}};
       }},
      {"文章DB_キャラ_ステ",
       [](W& w, auto& a, float f) {
         w.chara_msg_stDB(1, a[0], a[1], a[2], f, a[3]);
         return T{{"DB", a[0]}, {"文", a[1]}, {"項目", a[2]}, {"カラー", a[3]}};
       }},
      {"キャラカラー",
       [](W& w, auto& a, float f) {
         w.chara_color(0, a[0], f, -f);
         return T{{"カラー", a[0]}};
       }},
      {"キャラ移動_相対",
       [](W& w, auto& a, float f) {
         w.chara_idou_soutai(0, f, -f, f, f, a[0]);
         return T{{"跳", a[0]}};
       }},
      {"キャラ移動_対象",
       [](W& w, auto& a, float f) {
         w.chara_idou_aite(0, 1, static_cast<int>(f), f, 0, a[0]);
         return T{{"跳", a[0]}};
       }},
      {"キャラ移動_指定",
       [](W& w, auto& a, float f) {
         w.chara_idou_Sitei_iti(1, a[0], f, f);
         return T{{"名", a[0]}};
       }},
      {"キャラ移動_お互い接近",
       [](W& w, auto& a, float f) {
         w.chara_idou_OTAgai_sekkin(0, 1, f, f, 0, a[0]);
         return T{{"跳", a[0]}};
       }},
      {"キャラ反転",
       [](W& w, auto& a, float f) {
         w.chara_hanten(1, a[0], 0, f);
         return T{{"タイプ", a[0]}};
       }},
      {"モーションのデータ上書き",
       [](W& w, auto& a, float) {
         w.motion_data_uwagaki(1, a[0], a[1]);
         return a[0].empty() ? T{} : T{{"名前", a[0]}, {"予備", a[1]}};
       }},
      {"ヒット画面エフェクト",
       [](W& w, auto& a, float f) {
         w.hitto_gamen_effect(1, a[0], f, f);
         return T{{"カラー", a[0]}};
       }},
  };
  return all;
}

// At least five texts, the missing ones empty.
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out = fuzz::pieces(text);
  out.resize(std::max<std::size_t>(out.size(), 5));
  return out;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  if (size == 0) return 0;
  const std::string rest = fuzz::text_of(data + 1, size - 1);

  // Any line.
  const cls::battele::ensyutu_data line(rest);
  const std::size_t cut = rest.find("＄");
  std::string title = rest.substr(0, cut);
  str::tikan_true(title, "＃", "");
  fuzz::require(line.title == title, "the title: before the first ＄, without ＃");
  fuzz::require(line.data_str == (cut == std::string::npos ? "" : rest.substr(cut + 3)),
                "the fields: everything after the first ＄");
  for (const auto& [key, value] : line.data_dic) {
    fuzz::require(!has(key, "＄"), "a key holds no ＄");
    fuzz::require(line.get_data(key) == value, "a key answers its value");
  }

  // A writer operation on the input's texts.
  static battele* bt = [] {
    auto* made = new battele;
    for (int zinei : {0, 1}) {
      auto c = std::make_shared<cls::battele::chara>();
      c->sentou_iti = zinei;
      c->zinei = zinei;
      made->chara_data_list.push_back(c);
    }
    return made;
  }();
  const operation& op = operations()[data[0] % operations().size()];
  const std::vector<std::string> texts = pieces(rest);
  const float number = static_cast<float>(static_cast<std::int8_t>(data[0])) / 8;
  W& w = *bt->pt_bunki;
  w.ensyutu_log.clear();
  const auto given = op.write(w, texts, number);
  if (given.empty()) {
    fuzz::require(w.ensyutu_log.empty(), "an empty name writes nothing");
    return 0;
  }
  fuzz::require(w.ensyutu_log.size() == 1, "one command");
  const std::string& command = w.ensyutu_log[0];
  for (const auto& [field, text] : given) {
    if (has(text, "＆＄")) return 0;  // cannot come back whole
  }
  const cls::battele::ensyutu_data read(command);
  fuzz::require(read.title == op.title, "the operation's title");
  for (const auto& [field, text] : given) {
    if (!text.empty() || read.data_dic.contains(field)) {
      fuzz::require(read.get_data(field) == text, "a text reads back as written");
    }
  }
  std::string again = W::get_title(read.title);
  for (const auto& [key, value] : read.data_dic) {
    if (!key.empty()) again += W::get_data(key, value);
  }
  fuzz::require(again == command, "the fields read write the same line again");
  return 0;
}
