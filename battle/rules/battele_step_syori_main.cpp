// battele_step_syori::main, the resolution of one step, with its phases: the decision
// (syouri_hantei), the movement (syoki_idou, soutai_idou), the advantage (adbantage_syori) and
// the attack (attaku_syori). The card scripts do everything to the combatants; the step plays
// the log at fixed points and moves the cards' pictures through the battle screen.

#include <algorithm>
#include <string>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_step_syori.hpp"
#include "battle/rules/battele_syori_kouka_sub.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/wait_key.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

using step_card_data = cls::battele::chara::step_card_data;
using card_data = cls::battele::chara::foloder_data::card_data;

namespace {

// Any value but 0 gives 0, so the -1 of a draw would come out as side 0. Callers check that there
// is a winner before they ask for its opponent.
int other_side(int zinei) { return zinei == 0 ? 1 : 0; }

// The decimal text of a share or an offset handed to the scripts ("." decimals).
std::string flo_text(float value) { return platform::number_text(value); }

}  // namespace

//---------------------------------------------------------------------------------------------
// Helpers

step_card_data battele_step_syori::step_entry(int zinei) {
  // The entry is returned as a copy: changing it does not change the combatant's slot.
  const auto& list = side_chara(zinei).step_card;
  if (step_iti < 0 || static_cast<std::size_t>(step_iti) >= list.size()) return {};
  return list[static_cast<std::size_t>(step_iti)];
}

// The pointer leads into the folder's own list, so a change of card_maisu through it is a change
// of the folder. It must not be kept over anything that may resize that list.
card_data* battele_step_syori::slot(cls::battele::chara& chara, const step_card_data& entry) {
  if (entry.folder_iti < 0 || entry.card_iti < 0) return nullptr;
  if (static_cast<std::size_t>(entry.folder_iti) >= chara.folder.size()) return nullptr;
  auto& list = chara.folder[static_cast<std::size_t>(entry.folder_iti)].card_data_list;
  if (!list || static_cast<std::size_t>(entry.card_iti) >= list->size()) return nullptr;
  return &(*list)[static_cast<std::size_t>(entry.card_iti)];
}

platform::Task<void> battele_step_syori::log_play(bool matu) {
  co_await bt->pt_bunki->zikkou();
  if (matu) co_await bt->pt_bunki->last_wait();
}

// The strings are taken by value because a run can be launched through uni_col::main without being
// awaited, with temporaries as arguments. A coroutine keeps its value parameters in its frame,
// while references to those temporaries could dangle.
platform::Task<void> battele_step_syori::run(int zinei, std::string name, std::string hensu_name,
                                             std::string hensu_value) {
  if (hensu_name.empty()) {
    co_await sentou_syori_zikkou(zinei, std::move(name));
    co_return;
  }
  sub::str_dic tuika;
  tuika[hensu_name] = hensu_value;
  co_await sentou_syori_zikkou(zinei, std::move(name), std::move(tuika));
}

//---------------------------------------------------------------------------------------------
// The step

platform::Task<void> battele_step_syori::main() {
  // 1.-2. The combatants.
  bt->yami_tane_finisi = 0;
  // Both sides are checked before any member is filled, so the lookups after the loop can use find
  // and front without a null or empty test.
  for (int zinei : {0, 1}) {
    const std::vector<int>* positions = bt->zinei_chara_list.find(zinei);
    if (!positions || positions->empty() || positions->front() < 0 ||
        static_cast<std::size_t>(positions->front()) >= bt->chara_data_list.size() ||
        !bt->chara_data_list[static_cast<std::size_t>(positions->front())]) {
      d::b("ステップ処理エラー：陣営" + std::to_string(zinei) + "にキャラがいない", 1);
      co_return;
    }
  }
  zibun_sentou_iti = bt->zinei_chara_list.find(0)->front();
  aite_sentou_iti = bt->zinei_chara_list.find(1)->front();
  zibun_chara_data = bt->get_chara(zibun_sentou_iti);
  teki_chara_data = bt->get_chara(aite_sentou_iti);
  chara_data_list = {zibun_chara_data, teki_chara_data};
  // The win and the advantage index this class-wide list by side, so it needs two entries even if
  // nobody has prepared it for the turn.
  if (yokowake_card_list.size() < 2) yokowake_card_list.resize(2);
  // 3. The cards' pictures (the screen readies the records first).
  bt->pt->step_junbi();
  zinei_card_pic_list.clear();
  for (const auto& chara : chara_data_list) {
    std::shared_ptr<cls::card_PIC_data> pic;
    if (chara->chara_pic &&
        static_cast<std::size_t>(step_iti) < chara->chara_pic->step_card.step_data_list.size()) {
      pic = chara->chara_pic->step_card.step_data_list[static_cast<std::size_t>(step_iti)]
                .card_pic_data;
    }
    // A side without a picture still gets an empty record. Skipping it would shift side 1 to index
    // 0, and the list is indexed by side everywhere else.
    zinei_card_pic_list.push_back(pic ? pic : std::make_shared<cls::card_PIC_data>());
  }
  // 4. Fresh per-step state and motion variants.
  for (const auto& chara : chara_data_list) chara->one_step_status = {};
  // The reset above has to come before this line, which stores into the fresh status, and before
  // syouri_hantei, which leaves the acted flags and the "アドブレイク" mark there for the later phases.
  for (const auto& chara : chara_data_list) chara->one_step_status.motion_ran_su = sub::ran(0, 100);
  // 5.-6. The decision.
  syouri_hantei();
  d::b("実行開始");
  co_await wait::f();

  // 7. Nobody acts.
  if (std::all_of(chara_data_list.begin(), chara_data_list.end(),
                  [](const auto& c) { return c->one_step_status.koudou_zumi_flag != 0; })) {
    // Both discards are launched rather than awaited, so the cards leave together and the wait
    // below covers their one second. Returning here skips the end of the step: the placed cards
    // keep their copies and nothing is stacked.
    uni_col::main(card_idou(0, 10, 1, 1.0f));
    uni_col::main(card_idou(1, 10, 1, 1.0f));
    co_await wait::s(1.2, 1, bt->pt->kasoku_dic_titile);
    co_return;
  }

  // 8.-12. The opening: captions, motion reset, movement, stances.
  bt->pt->kyori_print(b_c::kyori_type(*zibun_chara_data, *teki_chara_data));
  bt->pt->step_print(step_iti + 1, 1.0f);
  co_await run(0, "モーション初期化");
  co_await run(1, "モーション初期化");
  co_await syoki_idou();
  if (syouri_zinei < 0) {
    co_await run(0, side_card(0).kougeki_kamae);
    co_await run(1, side_card(1).kougeki_kamae);
  } else {
    const int W = side_card(syouri_zinei).kyori;
    const int L = side_card(maketa_zinei).kyori;
    // This reads the distance after syoki_idou has changed it. With distances 30 and 30 and moves
    // 20 and 30, each side is left at 5, so a near loser facing a far winner is not at the point
    // and takes no stance.
    const bool loser_at_point = side_chara(maketa_zinei).status.kyori == 0;
    const auto loser_stance = [&]() {
      return run(maketa_zinei, side_card(maketa_zinei).kougeki_kamae);
    };
    if (W == 1) {
      if (L != 0) {
        co_await run(0, side_card(0).kougeki_kamae);
        co_await run(1, side_card(1).kougeki_kamae);
      } else if (loser_at_point) {
        co_await loser_stance();
      }
    } else if (W == 2) {
      if (L != 0 || loser_at_point) co_await loser_stance();
    } else if (advantegi_zinei == -1) {
      co_await run(0, side_card(0).kougeki_kamae);
      co_await run(1, side_card(1).kougeki_kamae);
    }
  }
  co_await log_play(false);

  // 13.-17. The reveal.
  sound::se("戦闘処理_カード移動");
  for (int zinei : {0, 1}) uni_col::main(card_idou(zinei, 10, 3, 0.25f));
  co_await wait::s(0.25, 1, bt->pt->kasoku_dic_titile);
  uni_col::main(card_name(0.1f));
  co_await wait::s(0.1, 1, bt->pt->kasoku_dic_titile);
  co_await wait::key(0.5, 1, 1, bt->pt->kasoku_dic_titile);
  // Both calls are made before their results are tested. Joining them with || would skip side 1's
  // update whenever side 0's power had changed, while this way both start together and the sound
  // plays once.
  const int kousin0 = card_ensyutu(0, 1, 0.25f);
  const int kousin1 = card_ensyutu(1, 1, 0.25f);
  if (kousin0 == 1 || kousin1 == 1) {
    sound::se("戦闘処理_カード威力更新", "カード表示");
    co_await wait::s(0.125, 1, bt->pt->kasoku_dic_titile);
    card_ensyutu(0, 1, 0);
    card_ensyutu(1, 1, 0);
  }
  co_await wait::key(1.1, 1, 1, bt->pt->kasoku_dic_titile);

  // 18.-20. The advantage.
  co_await adbantage_syori();
  bt->pt->adbantege_print_end(0.5f);
  // This is the battle's winner, not the step's syouri_zinei. Returning here leaves out the attack
  // as well as the loss of copies and the stacking at the end.
  if (bt->syouri_zinei >= 0) co_return;

  if (syouri_zinei < 0) {
    // 21.-23. A draw: both play a miss, side 0 first.
    for (int zinei : {0, 1}) {
      uni_col::main(card_idou(zinei, 10, 1, 1.0f));
      co_await run(zinei, side_card(zinei).main_syori, "ミス", "1");
      if (zinei == 1) bt->pt_bunki->waits(1.0f);
      co_await log_play(true);
      // The mark is only stored here; the loop at the end of the step turns it into a folder stop.
      // In a draw both sides get it.
      side_chara(zinei).one_step_status.step_hensu_dic["フォルダ停止"] = "1";
    }
  } else {
    // 24.-28. A win.
    const int W = syouri_zinei;
    const int L = maketa_zinei;
    // The loser's card is discarded now, with two exceptions: after an advantage adbantage_syori
    // has already moved it, and a special-distance card (kyori 2) that has not acted stays for its
    // own action after the attack.
    if (advantegi_zinei == -1 &&
        (side_card(L).kyori != 2 || side_chara(L).one_step_status.koudou_zumi_flag != 0)) {
      uni_col::main(card_idou(L, 10, 1, 1.0f));
    }
    // Within a step the advantage card uses offset 15, the winner 30 and a late special card 35,
    // on top of 30 per step. For step_iti 2 that is 75, 90 and 95, and the next step starts at
    // 105, so cards played later get higher numbers.
    co_await card_idou(W, step_iti * 30 + 30, 0, 0.25f);
    syouri_card_data won{W, zinei_card_pic_list[static_cast<std::size_t>(W)]};
    syouri_card_list.push_back(won);
    yokowake_card_list[static_cast<std::size_t>(W)].push_back(won);
    co_await attaku_syori();
    co_await log_play(true);
    co_await wait::s(0.5, 1, bt->pt->kasoku_dic_titile);
    bt->syouhai_hantei();
    if (bt->syouri_zinei >= 0) co_return;
    // The loser's special-distance card acts only after the winner's attack, and only if the
    // battle goes on. The flag is read again here because attaku_syori sets it when the winner's
    // card obstructs this one.
    if (side_card(L).kyori == 2 && side_chara(L).one_step_status.koudou_zumi_flag == 0) {
      co_await card_idou(L, step_iti * 30 + 35, 0, 0.25f);
      syouri_card_data late{L, zinei_card_pic_list[static_cast<std::size_t>(L)]};
      syouri_card_list.push_back(late);
      yokowake_card_list[static_cast<std::size_t>(L)].push_back(late);
      co_await run(L, side_card(L).main_syori);
      if (b_c::skill_LV_GET(side_chara(L), "ショタ必殺").attayo) {
        syota_hissatu_dorow(side_chara(L), side_card(L));
      }
      co_await log_play(true);
      co_await wait::s(0.5, 1, bt->pt->kasoku_dic_titile);
      side_chara(L).one_step_status.step_hensu_dic["フォルダ停止"] = "1";
    }
  }

  // 30. The placed slots lose a copy; a folder stop for "フォルダ停止".
  for (const auto& chara : chara_data_list) {
    // The slot itself is read here, not the card used in the decision. A side under "誘惑", whose
    // card counted as "カード未選択", therefore still loses a copy of the card it placed.
    const step_card_data entry = step_entry(chara == zibun_chara_data ? 0 : 1);
    if (entry.folder_iti < 0) continue;
    card_data* placed = slot(*chara, entry);
    if (!placed) {
      d::b("ステップ処理：置いたカードがフォルダにない(" + std::to_string(entry.folder_iti) + "," +
           std::to_string(entry.card_iti) + ")");
      continue;
    }
    // The floor keeps a count that is already 0 from going negative. A copy given back by "手応え"
    // during the attack is taken off again here: 2 copies become 3, then 2 again.
    placed->card_maisu = std::max(placed->card_maisu - 1, 0);
    const std::string* teisi = chara->one_step_status.step_hensu_dic.find("フォルダ停止");
    if (str::str_int(teisi ? *teisi : std::string()) > 0) {
      chara->folder[static_cast<std::size_t>(entry.folder_iti)].teisi_TRUN += 1;
    }
  }
  // 31. The stacking.
  co_await syouri_card_syuryou();
}

//---------------------------------------------------------------------------------------------
// The decision

void battele_step_syori::syouri_hantei() {
  // The lists are filled by push_back, side 0 first, and read by side index afterwards, so they
  // must start empty and each side must add exactly one entry.
  card_iryoku_list.clear();
  chara_hensu_dic_list.clear();
  card_id_list.clear();
  card_DB_list.clear();
  const int misentaku = db::db_name_iti("カード", "カード未選択");
  for (int zinei : {0, 1}) {
    cls::battele::chara& chara = side_chara(zinei);
    cls::battele::chara& aite = side_chara(other_side(zinei));
    step_card_data entry = step_entry(zinei);
    if (battele_zyoutai::GET_zyoutai_LV(chara, "誘惑", 0) != 0) entry = {};
    int card_id = misentaku;
    if (entry.folder_iti >= 0) {
      if (const card_data* placed = slot(chara, entry)) {
        card_id = placed->card_OOMOTO_DB_id;
      } else {
        d::b("ステップ判定：置いたカードがフォルダにない(" + std::to_string(entry.folder_iti) +
             "," + std::to_string(entry.card_iti) + ")");
      }
    }
    card_iryoku_list.push_back(b_c::iryoku_keisan(card_id, &chara, step_iti, &aite));
    card_id_list.push_back(card_id);
    const cls_db::card_db* record = DB_tuika::card_db_dic.find(card_id);
    // An unknown id still adds a default record, which keeps the list aligned with the sides. The
    // records are copies, and the later phases work from them for the whole step.
    card_DB_list.push_back(record ? *record : cls_db::card_db{});
    chara_hensu_dic_list.push_back(b_c::chara_data_hensu_DIC(&chara));
    card_siyou_CHK(card_id);
  }
  card_hensu_dic_list.clear();
  for (int zinei : {0, 1}) {
    sub::str_dic dic = chara_hensu_dic_list[static_cast<std::size_t>(zinei)];
    b_c::hensu_dic_setting(dic, side_card(zinei).kihon_hensu, 0);
    b_c::hensu_dic_setting(dic, side_card(zinei).uwagaki_hensu, 1);
    card_hensu_dic_list.push_back(std::move(dic));
  }
  // 4. Powers.
  const int P0 = card_iryoku_list[0].iryoku;
  const int P1 = card_iryoku_list[1].iryoku;
  syouri_zinei = P0 > P1 ? 0 : P0 < P1 ? 1 : -1;
  // 5. Technique: a near win by exactly 1 against "技巧" is a draw.
  if (syouri_zinei >= 0) {
    const int loser = other_side(syouri_zinei);
    const int sa = card_iryoku_list[static_cast<std::size_t>(syouri_zinei)].iryoku -
                   card_iryoku_list[static_cast<std::size_t>(loser)].iryoku;
    // With 4 against 3 the difference is 1 and the win is lifted; with 5 against 3 it stands. Both
    // cards are near here, so the tie rules below find equal ranges and cannot turn this draw back
    // into a win.
    if (side_card(0).kyori == 0 && side_card(1).kyori == 0 &&
        b_c::skill_LV_GET(side_chara(loser), "技巧").attayo && sa == 1) {
      bt->pt_bunki->chara_msg_zyoutaiDB(side_chara(loser).sentou_iti, "フォルダ_スキル", "技巧",
                                        "表示名", 1.0f,
                                        db::data("フォルダ_スキル", "技巧", "カラー"), "");
      syouri_zinei = -1;
    }
  }
  // 6. Distance type, advantage, and the tie decided by distance.
  advantegi_zinei = -1;
  // A winner with "闇種アド無し" skips the whole block: nobody gets an advantage, and kyori_type keeps
  // the value it had, 0 in a new object.
  if (!(syouri_zinei >= 0 && ari(side_card(syouri_zinei), "闇種アド無し"))) {
    const int K0 = side_card(0).kyori;
    const int K1 = side_card(1).kyori;
    const int T = b_c::kyori_type(*zibun_chara_data, *teki_chara_data);
    kyori_type = T;
    if (syouri_zinei >= 0) {
      const int loser = other_side(syouri_zinei);
      // The loser gains the advantage when its card fits the distance and the winner's does not.
      // At far distance, a near card of power 5 beats a far card of power 3, but the far card acts
      // first.
      if (side_card(loser).kyori == T && side_card(syouri_zinei).kyori != T) {
        advantegi_zinei = loser;
      }
    } else if (K0 == 2) {
      // A tie goes first to a special-distance card. Side 0 is asked first, so it also wins when
      // both cards are special. A win found through a tie never carries an advantage, since that
      // is set only in the branch above.
      syouri_zinei = 0;
    } else if (K1 == 2) {
      syouri_zinei = 1;
    } else if (K0 == K1) {
    } else if (T == 1 && K0 == 1 && K1 == 0) {
      // With one near and one far card of equal power, the card that fits the distance wins: the
      // far one at type 1, the near one otherwise. Two cards of the same range stay a draw.
      syouri_zinei = 0;
    } else if (T == 1 && K0 == 0 && K1 == 1) {
      syouri_zinei = 1;
    } else if (T != 1 && K0 == 1 && K1 == 0) {
      syouri_zinei = 1;
    } else if (T != 1 && K0 == 0 && K1 == 1) {
      syouri_zinei = 0;
    }
  }
  // 7. The advantage break.
  if (advantegi_zinei >= 0) {
    // An advantage exists only alongside a winner, so syouri_zinei is a valid index here. The
    // break leaves advantegi_zinei set and only marks the winner; adbantage_syori still runs and
    // plays the advantage card as a miss.
    const int kind = side_card(advantegi_zinei).kyori;
    const char* kouka = kind == 0 ? "近接アド無効" : kind == 1 ? "遠距離アド無効" : nullptr;
    if (kouka && ari(side_card(syouri_zinei), kouka)) {
      side_chara(syouri_zinei).one_step_status.step_hensu_dic["アドブレイク"] = "1";
    }
  }
  // 8.-10. Loser and acted flags.
  if (syouri_zinei < 0) {
    maketa_zinei = -1;
    for (int zinei : {0, 1}) {
      if (ari(side_card(zinei), "勝利のみ")) side_chara(zinei).one_step_status.koudou_zumi_flag = 1;
    }
  } else {
    maketa_zinei = other_side(syouri_zinei);
    if (ari(side_card(maketa_zinei), "勝利のみ")) {
      side_chara(maketa_zinei).one_step_status.koudou_zumi_flag = 1;
    }
  }
  for (int zinei : {0, 1}) {
    // This applies whatever the outcome, unlike "勝利のみ", which flags a card only when it has not
    // won. If both sides end up flagged, main discards both cards and ends the step.
    if (ari(side_card(zinei), "動きなし")) side_chara(zinei).one_step_status.koudou_zumi_flag = 1;
  }
}

void battele_step_syori::card_siyou_CHK(int card_id) {
  const std::string name = db::data("カード", card_id, "名義", "");
  if (name.empty()) return;
  const std::string value = save::g.data("チェックカード");
  // Wrapping both texts in the separator makes only whole names match. With "剣士＿" stored, the
  // search for "＿剣＿" finds nothing, so "剣" is added and the record becomes "剣士＿剣＿".
  if (("＿" + value + "＿").find("＿" + name + "＿") != std::string::npos) return;
  save::g.data("チェックカード", value + name + "＿");
  save::g.save_syori();
  d::b("とうろくしたよーーー:" + name);
}

//---------------------------------------------------------------------------------------------
// Movement

platform::Task<void> battele_step_syori::syoki_idou() {
  const int M0 = side_card(0).idou_ryou;
  const int M1 = side_card(1).idou_ryou;
  // In a draw nobody moves, and only the log and the short wait below remain.
  if (syouri_zinei >= 0) {
    for (int zinei : {0, 1}) {
      const cls_db::card_db& card = side_card(zinei);
      co_await run(zinei, card.idou_ryou > 0 ? card.idou_motion : card.kougeki_kamae);
    }
    // A near winner without an opposing advantage must reach the opponent, so the other branch
    // sets both distances to 0 however small the moves are. With an advantage against it, the
    // winner makes only its normal move here and closes in at the end of adbantage_syori.
    if (side_card(syouri_zinei).kyori != 0 || advantegi_zinei != -1) {
      soutai_idou(M0, M1);
    } else {
      // Both amounts 0: an even share (both still meet).
      const float R = M0 + M1 != 0 ? static_cast<float>(M0) / static_cast<float>(M0 + M1) : 0.5f;
      if (d::debag_flag == 1) {
        d::b("接近_お互い接近:接近割合:" + flo_text(R) + ":" + std::to_string(M0 + M1));
      }
      // One run for side 0 covers the approach of both, and the share is side 0's part of it:
      // moves of 10 and 30 give 0.25.
      uni_col::main(run(0, "接近_お互い接近", "接近割合", flo_text(R)));
      zibun_chara_data->status.kyori = 0;
      teki_chara_data->status.kyori = 0;
    }
  }
  co_await log_play(false);
  co_await wait::s(0.25, 1, bt->pt->kasoku_dic_titile);
}

void battele_step_syori::soutai_idou(int zibun_idou, int aite_idou) {
  const int K0 = zibun_chara_data->status.kyori;
  const int K1 = teki_chara_data->status.kyori;
  // The sum is widened before the first addition, so it cannot overflow int. A rest above
  // MAX_kyori matches neither branch: with 100 + 100 and moves of 30 and 20, the rest is 150 and
  // both distances stay at 100.
  const long long rest = static_cast<long long>(K0) + K1 - zibun_idou - aite_idou;
  const auto idou = [this](int zinei, float x) {
    sub::str_dic tuika;
    tuika["X移動"] = flo_text(x);
    tuika["Y移動"] = "0";
    uni_col::main(sentou_syori_zikkou(zinei, "基本移動処理", std::move(tuika)));
  };
  if (rest <= 0) {
    if (zibun_idou != 0 && aite_idou != 0) {
      const float R = static_cast<float>(zibun_idou) / static_cast<float>(zibun_idou + aite_idou);
      uni_col::main(run(0, "接近_お互い接近", "接近割合", flo_text(R)));
    } else {
      // A single mover covers the whole gap alone: distances 30 and 20 give -500. When both move
      // they share it instead, so moves of 120 and 80 give side 0 a share of 0.6.
      const float X = static_cast<float>(K0 + K1) * -10.0f;
      if (zibun_idou > 0) idou(0, X);
      if (aite_idou > 0) idou(1, X);
    }
    zibun_chara_data->status.kyori = 0;
    teki_chara_data->status.kyori = 0;
  } else if (rest <= MAX_kyori) {
    // The rest is split evenly whoever moved, and the division drops a remainder: 25 leaves 12 on
    // each side, and 1 leaves 0, which counts as having met.
    zibun_chara_data->status.kyori = static_cast<int>(rest / 2);
    teki_chara_data->status.kyori = static_cast<int>(rest / 2);
    // Only the part of the approach inside MAX_kyori is shown. Distances 60 and 40 with moves of
    // 45 and 25 leave 30, so room is 20 and each side is moved by -200, not by its full amount.
    const int room = MAX_kyori - static_cast<int>(rest);
    if (zibun_idou > 0) idou(0, static_cast<float>(std::min(room, zibun_idou)) * -10.0f);
    if (aite_idou > 0) idou(1, static_cast<float>(std::min(room, aite_idou)) * -10.0f);
  }
}

//---------------------------------------------------------------------------------------------
// The attack and the advantage

platform::Task<void> battele_step_syori::attaku_syori() {
  const int W = syouri_zinei;
  const int L = maketa_zinei;
  cls::battele::chara& w_chara = side_chara(W);
  cls::battele::chara& l_chara = side_chara(L);
  const cls_db::card_db& w_card = side_card(W);
  const cls_db::card_db& l_card = side_card(L);
  // 1. The loser's miss first.
  if (w_card.miss_flag >= 1 && l_chara.one_step_status.koudou_zumi_flag <= 0 && l_card.kyori != 2 &&
      !(kyori_type == 1 && l_card.kyori == 0)) {
    // The miss is left out for a loser that has already acted, such as the advantage side, for a
    // special-distance card, which gets its turn after the attack, and for a near card at far
    // distance.
    co_await run(L, l_card.main_syori, "ミス", "1");
    bt->pt_bunki->waits(1.0f);
    co_await log_play(true);
  }
  // 2.-3. Obstruction of a special-distance card.
  sub::str_dic tuika;
  if (l_card.kyori == 2 && l_chara.one_step_status.koudou_zumi_flag == 0) {
    const bool mozi = ari(w_card, "特殊妨害");
    if (mozi || ari(w_card, "特殊妨害_演出無し")) {
      if (mozi) tuika["追加文章2"] = "＄ダメージ文章＿特殊妨害＆対象";
      // Setting the flag is what cancels the special card's later action in main. Its discard is
      // launched here because main held the card back while it could still act.
      l_chara.one_step_status.koudou_zumi_flag = 1;
      uni_col::main(card_idou(L, 10, 1, 1.0f));
    }
  }
  // 4. A special-distance card that closes in first.
  if (w_card.kyori == 2 && ari(w_card, "接近する") && zibun_chara_data->status.kyori != 0 &&
      teki_chara_data->status.kyori != 0) {
    co_await run(W, w_card.idou_motion);
    // Only the winner moves, and 1000 closes any summed distance up to 1000. soutai_idou then sets
    // the distance of both sides to 0.
    soutai_idou(W == 0 ? 1000 : 0, W == 0 ? 0 : 1000);
    co_await log_play(true);
  }
  // 5. The main action.
  co_await sentou_syori_zikkou(W, w_card.main_syori, std::move(tuika));
  const step_card_data entry = step_entry(W);
  // 6. Scorched earth on the turn's first step.
  if (step_iti == 0 && b_c::skill_LV_GET(w_chara, "焦土").attayo && entry.folder_iti >= 0 &&
      entry.card_iti >= 0 && slot(w_chara, entry)) {
    battele_syori_kouka_sub::card_hakai(entry.folder_iti, entry.card_iti, w_chara, *bt, 1);
  }
  // 7.
  if (b_c::skill_LV_GET(w_chara, "ショタ必殺").attayo) syota_hissatu_dorow(w_chara, w_card);
  // 8.-9. Response on the turn's last step: the card's copy comes back.
  if (d::debag_flag == 1) {
    d::b("手応え　現在ステップ：" + std::to_string(step_iti) + "vs" + std::to_string(bt->step_su));
  }
  // Steps count from 0, so with step_su 5 this is true at step_iti 4.
  if (bt->step_su == step_iti + 1 && b_c::skill_LV_GET(w_chara, "手応え").attayo &&
      entry.folder_iti >= 0) {
    // The slot is looked up at this point, so no pointer into the folder is held across the
    // card_hakai call above.
    if (card_data* placed = slot(w_chara, entry)) {
      const std::string kouka = db::data("カード", placed->card_OOMOTO_DB_id, "特殊効果", "");
      d::b("手応え無効：" + kouka);
      if (kouka.find("手応え無効") == std::string::npos) {
        placed->card_maisu += 1;
        bt->pt_bunki->chara_msg_zyoutaiDB(w_chara.sentou_iti, "戦闘文字", "カード手応え", "表示名",
                                          1.0f, "100_195_0", "");
      }
    }
  }
  // 10.
  w_chara.one_step_status.step_hensu_dic["フォルダ停止"] = "1";
}

void battele_step_syori::syota_hissatu_dorow(cls::battele::chara& chara,
                                             const cls_db::card_db& card) {
  auto& dic = chara.status.tokusyu_flag_dic;
  for (const char* key : {"ショタ_剣士_蓄積", "ショタ_魔導士_蓄積"}) {
    // Both counters are created at "0" even if the card raises neither, so whoever reads them
    // later finds a number. They live in the combatant's status, which the per-step reset does not
    // touch, and so add up over the steps.
    if (!dic.find(key)) dic[key] = "0";
  }
  if (ari(card, "剣士")) dic["ショタ_剣士_蓄積"] = std::to_string(str::str_int(dic["ショタ_剣士_蓄積"]) + 1);
  if (ari(card, "魔導士")) {
    dic["ショタ_魔導士_蓄積"] = std::to_string(str::str_int(dic["ショタ_魔導士_蓄積"]) + 1);
  }
}

platform::Task<void> battele_step_syori::adbantage_syori() {
  const int A = advantegi_zinei;
  if (A < 0) co_return;
  const int W = syouri_zinei;
  cls::battele::chara& a_chara = side_chara(A);
  const cls_db::card_db& a_card = side_card(A);
  const cls_db::card_db& w_card = side_card(W);
  // Only the presence of the mark counts here, not its value.
  const bool break_flag = side_chara(W).one_step_status.step_hensu_dic.find("アドブレイク");
  sound::se("戦闘処理_アドバンテージ");
  co_await card_idou(A, step_iti * 30 + 15, 0, 0.25f);
  // A broken advantage leaves its card out of both stacks; the break branch below discards it
  // instead.
  if (!break_flag) {
    syouri_card_data used{A, zinei_card_pic_list[static_cast<std::size_t>(A)]};
    syouri_card_list.push_back(used);
    yokowake_card_list[static_cast<std::size_t>(A)].push_back(used);
  }
  bt->pt->adbantege_text_print(a_card.kyori, 0.5f, A);
  sound::se("アドバンテージ", "アドバンテージ");
  co_await wait::s(0.5, 1, bt->pt->kasoku_dic_titile);
  if (break_flag) {
    bt->pt->adbantege_break_print(a_card.kyori, 0.25f, W);
    uni_col::main(card_idou(A, 10, 1, 1.0f));
    co_await run(W, w_card.kougeki_kamae);
    // The winner's stance is played to its end before the advantage side's miss begins, so the two
    // do not overlap.
    co_await log_play(true);
    co_await run(A, a_card.main_syori, "ミス", "1");
    bt->pt_bunki->waits(1.0f);
    co_await log_play(false);
  } else {
    co_await run(A, a_card.main_syori);
    const step_card_data entry = step_entry(A);
    if (b_c::skill_LV_GET(a_chara, "焦土").attayo && step_iti == 0 && entry.folder_iti >= 0 &&
        entry.card_iti >= 0 && slot(a_chara, entry)) {
      battele_syori_kouka_sub::card_hakai(entry.folder_iti, entry.card_iti, a_chara, *bt, 1);
    }
    if (b_c::skill_LV_GET(a_chara, "ショタ必殺").attayo) syota_hissatu_dorow(a_chara, a_card);
    co_await log_play(false);
  }
  co_await bt->pt_bunki->last_wait();
  co_await wait::s(0.25, 1, bt->pt->kasoku_dic_titile);
  // The flag is set after a broken advantage too. It keeps attaku_syori from playing another miss
  // for this side.
  a_chara.one_step_status.koudou_zumi_flag = 1;
  bt->syouhai_hantei();
  if (bt->syouri_zinei >= 0) co_return;
  // Only a near winner still has to close in before its attack. The others strike from where they
  // stand.
  if (w_card.kyori != 0) co_return;
  co_await run(W, w_card.idou_motion);
  soutai_idou(W == 0 ? 1000 : 0, W == 0 ? 0 : 1000);
  co_await log_play(true);
  co_await wait::s(0.25, 1, bt->pt->kasoku_dic_titile);
}

//---------------------------------------------------------------------------------------------
// Card staging through the screen

platform::Task<void> battele_step_syori::card_idou(int zinei, int layer_plus, int type,
                                                   float syori_sec) {
  if (zinei < 0 || static_cast<std::size_t>(zinei) >= zinei_card_pic_list.size()) co_return;
  co_await bt->pt->card_idou(zinei, zinei_card_pic_list[static_cast<std::size_t>(zinei)], step_iti,
                             layer_plus, type, syori_sec);
}

int battele_step_syori::card_ensyutu(int zinei, int, float syori_sec) {
  const auto side = static_cast<std::size_t>(zinei);
  // The power is worked out anew from the current state, after the movement. The result goes only
  // to the picture: card_iryoku_list and the winner already decided do not change.
  const b_c::iryoku_keisan_kekka kekka = b_c::iryoku_keisan(
      card_id_list[side], &side_chara(zinei), step_iti, &side_chara(other_side(zinei)));
  if (d::debag_flag == 1) {
    d::b("威力計算：" + std::to_string(kekka.kihon_iryoku) + "vs" + std::to_string(kekka.iryoku));
  }
  if (kekka.iryoku == kekka.kihon_iryoku) return 0;
  bt->pt->card_iryoku_kousin(zinei, zinei_card_pic_list[side], kekka, card_id_list[side],
                             syori_sec);
  return 1;
}

platform::Task<void> battele_step_syori::card_name(float syori_sec) {
  std::vector<int> ids;
  for (int zinei : {0, 1}) {
    const step_card_data entry = step_entry(zinei);
    const card_data* placed = slot(side_chara(zinei), entry);
    // The name comes from the placed slot rather than card_id_list, so a side under "誘惑" still
    // shows the card it laid down. An empty slot gives -1, which keeps one id per side.
    ids.push_back(placed ? placed->card_OOMOTO_DB_id : -1);
  }
  co_await bt->pt->card_name(std::move(ids), step_iti, syori_sec);
}

platform::Task<void> battele_step_syori::syouri_card_syuryou() {
  // A card's place in its side's stack; a side records at most one card a step.
  std::vector<battele_print_base::stack_card> cards;
  // Each card entered in this list was also added to its side's turn stack, so the stack's size is
  // the card's place, counted from 1: a side's third card of the turn gets 3.
  for (const syouri_card_data& card : syouri_card_list) {
    cards.push_back(
        {card, static_cast<int>(yokowake_card_list[static_cast<std::size_t>(card.zinei)].size())});
  }
  co_await bt->pt->syouri_card_syuryou(std::move(cards), step_iti);
}

platform::Task<void> battele_step_syori::last_card_end(battele* bt, float syori_sec) {
  // The stacks are class-wide, so this needs no step object and reaches the cards of all the
  // turn's steps. It does not empty them.
  co_await bt->pt->last_card_end(yokowake_card_list, syori_sec);
}

}  // namespace grotto
