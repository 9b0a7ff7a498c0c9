/*
 * Builds a name by joining random picks from a fixed katakana list, which is made once per name
 * because katakana returns a new vector on each call.
 */
#include "core/mini_sub.hpp"

#include "core/sub.hpp"

namespace grotto::mini_sub {

std::vector<std::string> katakana(int /*maenomi_flag*/) {
  // The voiced row of サ (ザ to ゾ) is not in the list.
  return {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ",
          "タ", "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ",
          "マ", "ミ", "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ",
          "ン", "ガ", "ギ", "グ", "ゲ", "ゴ", "ダ", "ヂ", "ヅ", "デ", "ド", "バ", "ビ", "ブ", "ベ",
          "ボ", "パ", "ピ", "プ", "ペ", "ポ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ャ", "ュ", "ョ", "ー"};
}

std::string randaming_name(int sizi) {
  std::string name;
  if (sizi <= 0) return name;
  const std::vector<std::string> list = katakana(0);
  // The highest index asked for is 74 for the 75 entries. Each entry is one character but three
  // bytes in UTF-8, so a sizi of 4 gives 12 bytes.
  for (int i = 0; i < sizi; ++i)
    name += list[static_cast<std::size_t>(sub::ran(0, static_cast<int>(list.size()) - 1))];
  return name;
}

}  // namespace grotto::mini_sub
