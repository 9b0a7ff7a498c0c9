#include "battle/ui/battele_sousa.hpp"

#include "core/sub.hpp"

namespace grotto {

bool battele_sousa::card_usable(const cls::battele::chara::foloder_data::card_data& card) {
  return card.card_maisu >= 1 && card.card_break_flag < 1;
}

std::vector<battele_sousa::aaaa_clsin> battele_sousa::card_narabi(
    const cls::battele::chara::foloder_data& folder) {
  std::vector<aaaa_clsin> usable;
  std::vector<aaaa_clsin> unusable;
  if (folder.card_data_list) {
    const auto& cards = *folder.card_data_list;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      if (card_usable(cards[static_cast<std::size_t>(i)])) {
        usable.push_back({i, 0});
      } else {
        unusable.push_back({i, 1});
      }
    }
  }
  // The placeholder keeps a folder with nothing left clickable and visible.
  if (usable.empty()) usable.push_back({-1, 0});
  usable.insert(usable.end(), unusable.begin(), unusable.end());
  return usable;
}

std::vector<float> battele_sousa::folder_haiti_x(int n, float w, float x) {
  std::vector<float> out;
  if (n < 1) return out;
  // One folder divides by zero: the infinite gap is dropped by hikuihou, leaving 100.
  float gap = sub::hikuihou((740.0f - w * static_cast<float>(n)) / static_cast<float>(n - 1), 100.0f);
  float first = x - (w * static_cast<float>(n) + gap * static_cast<float>(n - 1) - w) / 2.0f;
  for (int i = 0; i < n; ++i) out.push_back(first + (w + gap) * static_cast<float>(i));
  return out;
}

bool battele_sousa::ok_chk(const cls::battele::chara& chara) {
  bool all_filled = true;
  for (const auto& step : chara.step_card) {
    if (step.folder_iti < 0) all_filled = false;
  }
  if (all_filled) return true;
  int counted = 0;
  for (int f = 0; f < static_cast<int>(chara.folder.size()); ++f) {
    bool used = false;
    for (const auto& step : chara.step_card) {
      if (step.folder_iti == f) used = true;
    }
    bool any_usable = false;
    const auto& list = chara.folder[static_cast<std::size_t>(f)].card_data_list;
    if (list) {
      for (const auto& card : *list) {
        if (card_usable(card)) any_usable = true;
      }
    }
    if (used || !any_usable) ++counted;
  }
  return counted == static_cast<int>(chara.folder.size());
}

int battele_sousa::ato_no_suuti(const std::string& kekka, const std::string& key, int nasi) {
  std::size_t at = kekka.find(key);
  if (at == std::string::npos) return nasi;
  std::size_t i = at + key.size();
  bool minus = i < kekka.size() && kekka[i] == '-';
  if (minus) ++i;
  long long v = 0;
  std::size_t digits = 0;
  while (i < kekka.size() && kekka[i] >= '0' && kekka[i] <= '9' && digits < 9) {
    v = v * 10 + (kekka[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0) return nasi;
  return static_cast<int>(minus ? -v : v);
}

battele_sousa::step_kekka battele_sousa::step_kekka_yomu(const std::string& kekka) {
  return {ato_no_suuti(kekka, "＿陣営"), ato_no_suuti(kekka, "＿ステップ位置"),
          ato_no_suuti(kekka, "＿フォルダ位置"), ato_no_suuti(kekka, "＿カード位置")};
}

bool battele_sousa::step_sai_hiraki(const step_kekka& k, int sentaku_TYU_step, int keitai_ban_flag) {
  return (k.zinei == 1 && keitai_ban_flag == 0) || k.step == sentaku_TYU_step;
}

std::string battele_sousa::hosei_text(int value) {
  if (value == 0) return "";
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void battele_sousa::dic_chk(const std::string& name) { pic_name_list_dic.try_emplace(name); }

}  // namespace grotto
