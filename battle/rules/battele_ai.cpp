/*
 * Writes a folder and slot index into the step cards of the enemy's lead for one turn. Cards bound
 * to a fixed step have to go first, because that pass writes without looking at what a step
 * already holds, while the lotteries skip steps that have a folder. Placements gather in
 * senkaku_zumi_folder_list, from which the exclusion list is rebuilt before a search. Nothing here
 * empties that list, so one object serves one turn, with bt and AImain_chara_data set beforehand.
 */
#include "battle/rules/battele_ai.hpp"

#include <algorithm>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto {

namespace {

using slot = cls::battele::chara::foloder_data::card_data;

bool usable(const slot& s) {
  return s.card_break_flag <= 0 && s.card_maisu > 0;
}

// The AI tags of a slot's card; null (with a debug line) for a card the database lacks.
const std::string* tags_of(const slot& s) {
  const cls_db::card_db* card = DB_tuika::card_db_dic.find(s.card_OOMOTO_DB_id);
  if (!card) {
    d::b("AI：カードDBにないカード：" + std::to_string(s.card_OOMOTO_DB_id));
    return nullptr;
  }
  return &card->AI_hantei_str;
}

float hp_par(const cls::battele::chara& c) {
  return sub::par(c.status.hp, c.status.max_hp);
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Calls fn(folder index, slot index, slot, AI tags) for every slot that can be played, in folder
// and slot order: the excluded folders, broken and spent slots and unknown cards left out.
template <class Fn>
void each_usable_slot(const cls::battele::chara& c, const std::vector<int>& excluded, Fn fn) {
  for (int f = 0; f < static_cast<int>(c.folder.size()); ++f) {
    if (contains(excluded, f)) continue;
    const auto& cards = c.folder[f].card_data_list;
    if (!cards) continue;
    for (int k = 0; k < static_cast<int>(cards->size()); ++k) {
      const slot& s = (*cards)[k];
      if (!usable(s)) continue;
      if (const std::string* tags = tags_of(s)) fn(f, k, s, *tags);
    }
  }
}

}  // namespace

// Walking the folders instead of the used list gives folder order and drops repeats: used folders
// 3, 1, 3 become 1, 3.
void battele_ai::GET_nosentaku_floder() {
  sentaku_NO_floder_list.clear();
  for (int i = 0; i < static_cast<int>(AImain_chara_data->folder.size()); ++i) {
    if (contains(senkaku_zumi_folder_list, i)) sentaku_NO_floder_list.push_back(i);
  }
}

void battele_ai::kouho_card(int /*step_i*/) {
  kouho_card_list.clear();
  ran_kouho_iti_list.clear();
  const cls::battele::chara& c = *AImain_chara_data;
  const int huan = battele_zyoutai::GET_zyoutai_LV(c, "不安", 0);
  const float hp = hp_par(c);
  each_usable_slot(c, sentaku_NO_floder_list,
                   [&](int f, int k, const slot& s, const std::string& tags) {
                     auto has = [&tags](const char* tag) { return str::check(tags, tag); };
                     int weight = 3;
                     // The last pass (-1) skips this block: the HP gates, the カード開示 exclusion and
                     // the darkness weight no longer apply, while the priority tags below still
                     // do.
                     if (sentaku_type >= 0) {
                       // The second pass also fills hidden steps, and a カード開示 card would turn such
                       // a step face up.
                       if (sentaku_type == 2 && has("カード開示")) return;
                       // One HP gate a card, the first tag that it carries; the thresholds are 51,
                       // 81, 76.
                       if (has("HP50％以下")) {
                         if (hp > 51) return;
                       } else if (has("HP80％以下")) {
                         if (hp > 81) return;
                       } else if (has("HP75％以下")) {
                         if (hp > 76) return;
                       }
                       // This assigns the weight, so it has to precede the additions: with
                       // yami_flag 0 and 不安 above 0, a 闇 card that is also ちょっと優先 gets 13 + 2 =
                       // 15.
                       if (has("闇")) weight = c.status.yami_flag != 0 ? 3 : huan > 0 ? 13 : 1;
                     }
                     if (has("ちょっと優先")) weight += 2;
                     if (has("かなり優先")) weight += 10;
                     if (has("ピンチに使用") && hp <= 51) weight += 10;
                     // Overrides the bonuses above; the card stays a candidate but gets no entry
                     // to draw.
                     if (has("先送り")) weight = 0;
                     // As a substring this matches both fixed-step tags, so a card that
                     // zettai_yuusen left unplaced does not reach a lottery either.
                     if (has("絶対優先")) return;
                     const int index = static_cast<int>(kouho_card_list.size());
                     kouho_card_list.push_back({s.card_OOMOTO_DB_id, f, k});
                     // Weights 3 and 5 give 0,0,0,1,1,1,1,1: a draw of 4 picks candidate 1, whose
                     // share is 5 in 8.
                     ran_kouho_iti_list.insert(ran_kouho_iti_list.end(),
                                               static_cast<std::size_t>(weight), index);
                   });
}

void battele_ai::lottery(int type) {
  sentaku_type = type;
  cls::battele::chara& c = *AImain_chara_data;
  const int steps = std::min(bt->step_su, static_cast<int>(c.step_card.size()));
  for (int i = 0; i < steps; ++i) {
    now_step_i = i;
    now_kangaetyu_step = &c.step_card[i];
    // Hidden steps are left to the later passes.
    if (type == 1 && now_kangaetyu_step->hyouzi_NO_FLAG == 1) continue;
    if (now_kangaetyu_step->folder_iti >= 0) {
      d::b(std::string(type == 1 ? "ぜったいゆうせん せんたくじみめいんせんたく："
                                 : "ぜったいゆうせん せんたくじみ 選択されていないカード：") +
           std::to_string(i));
      continue;
    }
    GET_nosentaku_floder();
    // The search does not depend on the step and the exclusions only grow, so once it finds
    // nothing, later steps of the same pass would find nothing too.
    kouho_card(i);
    // Candidates that all weigh 0 leave nothing to draw: the same as no candidate.
    if (kouho_card_list.empty() || ran_kouho_iti_list.empty()) return;
    const int r = sub::ran(0, static_cast<int>(ran_kouho_iti_list.size()) - 1, bt->ran_seed());
    // This reference points into kouho_card_list and holds until the next search clears it.
    const card_data& chosen = kouho_card_list[ran_kouho_iti_list[r]];
    now_kangaetyu_step->folder_iti = chosen.floder_iti;
    now_kangaetyu_step->card_iti = chosen.floder_nai_card_iti;
    senkaku_zumi_folder_list.push_back(chosen.floder_iti);
    const cls_db::card_db* card = DB_tuika::card_db_dic.find(chosen.card_DB_id);
    if (card && str::check(card->AI_hantei_str, "カード開示")) {
      now_kangaetyu_step->hyouzi_NO_FLAG = 0;
    }
  }
}

void battele_ai::main_da1sentaku() {
  lottery(1);
}

void battele_ai::main_da2kaime_sentaku() {
  lottery(2);
}

void battele_ai::main_last_sentaku() {
  lottery(-1);
}

void battele_ai::zettai_yuusen() {
  cls::battele::chara& c = *AImain_chara_data;
  const float hp = hp_par(c);
  // Built once: two fixed cards of one folder can both be placed.
  GET_nosentaku_floder();
  each_usable_slot(
      c, sentaku_NO_floder_list, [&](int f, int k, const slot&, const std::string& tags) {
        int target = -1;
        if (str::check(tags, "絶対優先HP50以下ステップ1")) {
          d::b("ぜったいゆうせん！！！::step" + tags);
          if (hp > 51) return;
          target = 0;
        }
        // Tested second, so the fourth step wins for a card with both tags, unless the HP test
        // above already dropped it.
        if (str::check(tags, "絶対優先ステップ4")) {
          d::b("ぜったいゆうせん！！！::step" + tags);
          target = 3;
        }
        if (target < 0) return;
        // A battle with fewer steps has no such step: the card is not placed.
        if (target >= bt->step_su || static_cast<std::size_t>(target) >= c.step_card.size()) {
          d::b("ぜったいゆうせん ステップ" + std::to_string(target + 1) + "がない：" + tags);
          return;
        }
        // When two cards name one step, the later in folder and slot order stays.
        cls::battele::chara::step_card_data& step = c.step_card[target];
        step.folder_iti = f;
        step.card_iti = k;
        if (str::check(tags, "カード開示")) step.hyouzi_NO_FLAG = 0;
        // Counts from the lotteries on; the running search keeps the exclusion list it started
        // with.
        senkaku_zumi_folder_list.push_back(f);
        d::b("ぜったいゆうせんとうろくずみ！！！::step" + tags);
      });
}

}  // namespace grotto
