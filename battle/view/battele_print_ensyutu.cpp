// The playback of presentation commands on the battle screen: what each title reads, computes
// and starts, and what it registers in the executor's wait list (motions, expressions and moves;
// a move on the combatant's first character picture with that picture's instance ID). The three
// waits are the executor's own. A position outside the combatant list, an unknown title or an
// unknown motion-table row writes one debug line and plays nothing, so a bad log never ends the
// battle; a table cell that cannot be read is left out with its line.

#include <exception>
#include <functional>
#include <map>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/view/battele_print.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/camera_sub.hpp"
#include "picture/chara_cach.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

using record = cls::battele::ensyutu_data;
using executor = battele_print_logzikkou_bunki;

// Appended to a text that is neither a battle word nor an accepted number, so the gap shows on the
// battle screen instead of passing unnoticed.
const std::string db_check = "_戦闘文字DBチェック";

// Text without a leading number reads as 0, so a numeric key left empty and one set to 0 look the
// same. Where that difference matters, as for the target of "キャラ反転", the handler passes its own
// default instead.
int I(const record& e, const std::string& key) { return str::str_int(e.get_data(key)); }
float F(const record& e, const std::string& key) { return str::str_flo(e.get_data(key)); }
std::string S(const record& e, const std::string& key) { return e.get_data(key); }

// Follows chara_pic without a check, as foot does; callers first make sure that the combatant has
// a picture record.
float foot_x(const cls::battele::chara& c) {
  return pic::get.zahyou(c.chara_pic->asimoto_pic_name, 0, 0, 0, 0, 1).x;
}

platform::Vec2 foot(const cls::battele::chara& c) {
  const platform::Vec3 p = pic::get.zahyou(c.chara_pic->asimoto_pic_name, 0, 0, 0, 0, 1);
  return {p.x, p.y};
}

// Looks at the first character alone: "12a" and "-3" pass, "+5" and an empty text do not.
bool starts_as_number(const std::string& text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-');
}

// A word counts when its row exists in the battle word table; a negative index means it is absent.
bool battle_word(const std::string& name) { return db::db_name_iti(mzb::db_name, name) >= 0; }

// "文" of the floating damage texts: a battle word, a number, or a visible gap.
std::string damage_text(const std::string& bun) {
  // Words are tried before numbers, so a table row named like a number wins over the number
  // itself. Unlike state_text, a damage of "0" is accepted and shown as it is.
  if (battle_word(bun)) return mzb::text(bun);
  if (!starts_as_number(bun)) return bun + db_check;
  return bun;
}

// "文" of the status and stat texts: a battle word, a non-zero number, or a visible gap.
std::string state_text(const std::string& bun) {
  if (battle_word(bun)) return mzb::text(bun);
  // Zero and non-numeric text both read as 0 and are marked: "3" stays "3", while "0" becomes
  // "0_戦闘文字DBチェック" unless it is a battle word.
  if (str::str_int(bun) == 0) return bun + db_check;
  return bun;
}

// The cell "DB" / "文" / "項目" (else "表示名"); false, with a debug line, when it fails.
bool db_cell(const record& e, std::string& out) {
  // On success out holds the cell; on failure it is left untouched and the caller draws nothing.
  // An empty cell is still a success, which the status text handler relies on.
  const std::string table = S(e, "DB");
  const std::string row = S(e, "文");
  const std::string column = S(e, "項目").empty() ? "表示名" : S(e, "項目");
  try {
    // The column is given by its display name and resolved inside the try, so an unknown column
    // ends in the debug line as well.
    out = db::data(table, row, db::get_hyouzimei(table, column));
    return true;
  } catch (const std::exception& ex) {
    d::b("文字取得エラー：" + table + "::" + row + " ::" + column + " \n\n" + ex.what());
    return false;
  }
}

// Builds a new settings object per call, so motions started one after another do not share their
// settings.
std::shared_ptr<chara_mo::motion_settei_data> motion_settings(const battele_print& pt,
                                                              const record& e, int kasoku) {
  auto settei = std::make_shared<chara_mo::motion_settei_data>();
  settei->kasoku_dic_titile = pt.kasoku_dic_titile;
  settei->kasoku_OKK_FLAG = kasoku;
  // Plain motions (0) read their start, goal, hold and skip keys from the record. Expressions (1)
  // allow acceleration and keep the defaults for these fields.
  if (kasoku == 0) {
    settei->motion_point_start = I(e, "ポイント");
    settei->motion_point_goal = I(e, "終点ポイント");
    settei->motion_point_start_NO_FLAG = I(e, "NO動かない");
    settei->SYOKI_SKIP_flag = I(e, "スキップ");
  }
  return settei;
}

}  // namespace

// Returns a shared owner, or null with a debug line for a missing battle, a position outside the
// list or an empty place in it. The negative test stands before the cast because a negative number
// would turn into a huge index.
std::shared_ptr<cls::battele::chara> battele_print::chara_or_null(int sentou_iti) const {
  if (bt && sentou_iti >= 0 && static_cast<std::size_t>(sentou_iti) < bt->chara_data_list.size()) {
    auto c = bt->chara_data_list[static_cast<std::size_t>(sentou_iti)];
    if (c) return c;
  }
  d::b("戦闘位置が戦闘者リストにない：" + platform::number_text(static_cast<double>(sentou_iti)));
  return nullptr;
}

void battele_print::kyori_print(int kyori_type) { pt_sub.kyori_print(kyori_type); }
void battele_print::step_print(int step_i, float syori_sec) { pt_sub.step_print(step_i, syori_sec); }
void battele_print::adbantege_text_print(int type, float syori_sec_moto, int zinei) {
  pt_sub.adbantege_text_print(type, syori_sec_moto, zinei);
}
void battele_print::adbantege_break_print(int type, float syori_sec, int zinei) {
  pt_sub.adbantege_break_print(type, syori_sec, zinei);
}
void battele_print::adbantege_print_end(float syori_sec) { pt_sub.adbantege_print_end(syori_sec); }
void battele_print::hidarisita_del() { pt_sub.hidarisita_del(); }
void battele_print::turun_print(int trun) { pt_sub.turun_print(trun); }
// Not a coroutine itself: it hands on the task made by pt_sub, and the caller awaits that one
// directly.
platform::Task<void> battele_print::down_motion(int syouri_zinei, int yami_finisi) {
  return pt_sub.down_motion(syouri_zinei, yami_finisi);
}
platform::Task<void> battele_print::battele_END_print(int syouri_zinei) {
  return pt_sub.battele_END_print(syouri_zinei);
}

// Looks the record's title up in a table of handlers and runs the match. Executor and record are
// taken by value, so the task holds its own share and copy. The body never suspends: motions and
// moves are merely started here, and the wait list is what lets the executor wait for them.
platform::Task<void> battele_print::ensyutu_syori(std::shared_ptr<executor> zikkou_ptr,
                                                  record e) {
  using play = std::function<void(battele_print&, executor&, const record&)>;
  // A move's handle registered on the first character picture with its instance ID.
  static const auto register_move = [](executor& z, const cls::battele::chara& c,
                                       const battele_print_logzikkou_sub::handle& h) {
    // A move that gave no handle, or a combatant without a character picture, adds nothing to the
    // wait list, so the executor does not wait for it.
    if (!h || c.chara_pic->pic_chara_list.empty()) return;
    const std::string& first = c.chara_pic->pic_chara_list.front();
    z.set_wait_data(h, first, picture::iD_name_get(first));
  };
  // The combatant of "位置" with its picture record, else none.
  static const auto P = [](battele_print& pt, const record& e) {
    // A bad position has already been logged by chara_or_null; a missing picture record is passed
    // over silently. Handlers just return on null.
    auto c = pt.chara_or_null(I(e, "位置"));
    return c && c->chara_pic ? c : nullptr;
  };
  // Built once, on the first command, and shared by all later calls. The handlers therefore
  // capture nothing and get the screen, the executor and the record as arguments; a new handler
  // must not capture this or a local of the call.
  static const std::map<std::string, play> table = {
      // Motions, expressions, animation sets
      {"モーション",
       [](battele_print& pt, executor& z, const record& e) {
         // Checked before the name is used, since the motion is addressed through the combatant's
         // picture record.
         auto c = P(pt, e);
         if (!c) return;
         z.set_wait_data(
             chara_mo::motion(c->chara_pic->chara_pic_name, S(e, "名前"), motion_settings(pt, e, 0)));
       }},
      {"表情",
       [](battele_print& pt, executor& z, const record& e) {
         auto c = P(pt, e);
         if (!c) return;
         z.set_wait_data(chara_mo::motion_hyouzyou(c->chara_pic->chara_pic_name, S(e, "名前"),
                                                   motion_settings(pt, e, 1)));
       }},
      {"アニメ", [](battele_print& pt, executor& z, const record& e) { pt.anime_zikkou(z, e); }},
      {"モーションのデータ上書き",
       [](battele_print& pt, executor&, const record& e) {
         auto c = P(pt, e);
         if (!c || !c->chara_pic->oya_cach) return;
         // A name missing from the table gives a negative row, which skips the lookup and ends in
         // the same debug line as a row without motions.
         const int row = db::db_name_iti("クラスモーション", S(e, "名前"));
         d::b("モーション編kぉう：iti" + platform::number_text(I(e, "位置")) + "=" + S(e, "名前"));
         const auto* motions = row >= 0 ? DB_tuika::class_motion.find(row) : nullptr;
         if (!motions) {
           d::b("クラスモーションにない：" + S(e, "名前"));
           return;
         }
         // Merges instead of replacing the whole set: titles in the row overwrite or add, others
         // stay. A cache with A and B and a row with B and C end as the old A and the new B and C.
         for (const auto& [title, list] : *motions) c->chara_pic->oya_cach->motion_data[title] = list;
       }},
      // Gauges, status icons, the face
      {"HP変更", [](battele_print& pt, executor&, const record& e) { pt.zikkou_sub.hp_henkou(e); }},
      {"闇変更", [](battele_print& pt, executor&, const record& e) { pt.zikkou_sub.YAMI_henkou(e); }},
      {"キャラ状態異常更新",
       [](battele_print& pt, executor&, const record& e) { pt.zikkou_sub.zyoutai_henkou(e); }},
      {"顔変更", [](battele_print& pt, executor&, const record& e) { pt.zikkou_sub.kao_henkou(e); }},
      // Layers, colours, the hit flash
      {"キャラレイヤー",
       [](battele_print& pt, executor&, const record& e) {
         pt.zikkou_sub.chara_layer(I(e, "位置"), I(e, "レイヤー"));
       }},
      {"レイヤー全員戻す",
       [](battele_print& pt, executor& z, const record&) {
         // Works on the executor's own list of positions and gives each the layer value 0; the
         // record is not read.
         for (int p : z.kousoku_sentou_iti_list) pt.zikkou_sub.chara_layer(p, 0);
       }},
      {"キャラカラー",
       [](battele_print& pt, executor&, const record& e) {
         pt.zikkou_sub.chara_color(I(e, "位置"), str::color(S(e, "カラー")), F(e, "秒"),
                                   F(e, "ディレイ"));
       }},
      {"ヒット画面エフェクト",
       [](battele_print& pt, executor&, const record& e) {
         pt.zikkou_sub.hitto_gamen_effect(I(e, "位置"), str::color(S(e, "カラー")), F(e, "秒"),
                                          F(e, "ディレイ"));
       }},
      // Moves
      {"キャラ移動_相対",
       [](battele_print& pt, executor& z, const record& e) {
         auto c = P(pt, e);
         if (!c) return;
         // X is written relative to the combatant's facing and changes sign when it is flipped: 30
         // becomes -30. Y is taken as it is.
         const float dx = c->chara_pic->now_hanten_flag == 1 ? -F(e, "X") : F(e, "X");
         register_move(z, *c,
                       pt.zikkou_sub.chara_idou_soutai(c->sentou_iti, dx, F(e, "Y"), F(e, "秒"),
                                                       F(e, "ディレイ"), S(e, "跳")));
       }},
      {"キャラ移動_対象",
       [](battele_print& pt, executor& z, const record& e) {
         auto c = P(pt, e);
         auto t = pt.chara_or_null(I(e, "対象位置"));
         // Both combatants need picture records, because feet and standing widths are read from
         // each.
         if (!c || !t || !t->chara_pic) return;
         const platform::Vec2 Pp = foot(*c);
         const platform::Vec2 Tp = foot(*t);
         const int r = I(e, "結果");
         const bool t_flipped = t->chara_pic->now_hanten_flag == 1;
         // s is the side of the target on which the mover ends, +1 for greater x. Result 1 is the
         // side the target faces and 2 the side behind it, flag 1 meaning facing right as in
         // "キャラ反転". Result -1 goes past the target to its far side; the rest stop on the near
         // side.
         float s;
         if (r == 2)
           s = t_flipped ? -1.0f : 1.0f;
         else if (r == 1)
           s = t_flipped ? 1.0f : -1.0f;
         else if (r == -1)
           s = Pp.x < Tp.x ? 1.0f : -1.0f;
         else
           s = Pp.x < Tp.x ? -1.0f : 1.0f;
         const float Wp = c->chara_pic->menomae_tatiiti_size.x;
         const float Wt = t->chara_pic->menomae_tatiiti_size.x;
         // The standing widths of both are kept between the feet. With the mover at 100 (width
         // 30), the target at 500 (width 40) and s -1, dx is 460 - 130 = 330: the mover ends at
         // 430, 70 short of the target.
         const float dx = (Tp.x + s * Wt) - (Pp.x - s * Wp);
         const float dy = Tp.y - Pp.y;
         // dx is already a screen distance, so it is not mirrored by the facing as in "キャラ移動_相対".
         register_move(z, *c,
                       pt.zikkou_sub.chara_idou_soutai(c->sentou_iti, dx, dy, F(e, "秒"),
                                                       F(e, "ディレイ"), S(e, "跳")));
       }},
      {"キャラ移動_指定",
       [](battele_print& pt, executor& z, const record& e) {
         auto c = P(pt, e);
         if (!c) return;
         // Returns to the stored starting place by an absolute move, so the result does not depend
         // on earlier relative moves.
         const platform::Vec2 home = c->chara_pic->syoki_zahyou;
         register_move(z, *c,
                       pt.zikkou_sub.chara_idou_ZEttai(c->sentou_iti, home.x, home.y, F(e, "秒"),
                                                       F(e, "ディレイ")));
       }},
      {"キャラ移動_お互い接近",
       [](battele_print& pt, executor& z, const record& e) {
         auto c = P(pt, e);
         if (!c) return;
         // The target goes on as a position number and is not looked up here. The handle is
         // registered on the picture of the "位置" combatant.
         register_move(z, *c,
                       pt.zikkou_sub.chara_idou_OTAgai_sekkin(c->sentou_iti, I(e, "対象位置"),
                                                              F(e, "秒"), F(e, "ディレイ"),
                                                              S(e, "跳"), F(e, "割合")));
       }},
      {"キャラ反転",
       [](battele_print& pt, executor&, const record& e) {
         auto c = P(pt, e);
         if (!c) return;
         // The default -10 tells a missing target from position 0, which is a valid place in the
         // list.
         const int t_iti = str::str_int(S(e, "対象位置"), -10);
         const std::string type = S(e, "タイプ");
         int f;
         if (type == "右") {
           f = 1;
         } else if (type == "左") {
           f = 0;
         } else if (type == "初期") {
           // A stored starting flag below -2 leaves the facing unchanged.
           f = c->chara_pic->syoki_hanten_flag;
           if (f < -2) return;
         } else if (type == "対象向き" || type == "対象反対") {
           if (t_iti == -10) return;
           auto t = pt.chara_or_null(t_iti);
           if (!t || !t->chara_pic) return;
           // Flag 1 faces greater x. With feet at 700 and a target at 300 above is true, so "対象向き"
           // gives 0 and "対象反対" gives 1. At equal x, facing the target gives 1.
           const bool above = foot_x(*c) > foot_x(*t);
           f = (type == "対象向き") != above ? 1 : 0;
         } else {
           // An empty or unknown type turns the combatant round from its present facing.
           f = c->chara_pic->now_hanten_flag == 1 ? 0 : 1;
         }
         pt.zikkou_sub.chara_hanten(c->sentou_iti, f, F(e, "ディレイ"));
       }},
      // Sound and camera
      {"SE",
       [](battele_print&, executor&, const record& e) {
         // Without "実行" the sound goes to the common battle channel.
         const std::string channel = S(e, "実行").empty() ? "戦闘処理SE" : S(e, "実行");
         sound::se(S(e, "名前"), channel, 0, F(e, "ディレイ"));
       }},
      {"カメラ停止",
       [](battele_print& pt, executor&, const record&) {
         // Does nothing while no camera record is set, as does the command below.
         if (pt.camera_data.c_set) pt.camera_data.c_set->tuidui_off = 1;
       }},
      {"カメラ動く",
       [](battele_print& pt, executor&, const record& e) {
         if (pt.camera_data.c_set)
           camera_sub::camera_tuizui_size_henkou(pt.camera_data.c_set, F(e, "秒"));
       }},
      // Floating texts
      {"文章_キャラ_ダメージ",
       [](battele_print& pt, executor&, const record& e) {
         // Registered through the touroku call, whereas the table form of the damage text further
         // down calls chara_msg_damegi directly.
         pt.zikkou_sub.chara_msg_damegi_touroku(I(e, "位置"), damage_text(S(e, "文")),
                                                S(e, "カラー"));
       }},
      {"文章_キャラ_状態",
       [](battele_print& pt, executor&, const record& e) {
         pt.zikkou_sub.chara_msg_zyoutai(I(e, "位置"), state_text(S(e, "文")), S(e, "カラー"),
                                         F(e, "秒"));
       }},
      {"文章_キャラ_ステ",
       [](battele_print& pt, executor&, const record& e) {
         pt.zikkou_sub.chara_msg_ST(I(e, "位置"), state_text(S(e, "文")), S(e, "カラー"),
                                    F(e, "秒"));
       }},
      {"文章DB_キャラ_ダメージ",
       [](battele_print& pt, executor&, const record& e) {
         std::string text;
         if (db_cell(e, text)) pt.zikkou_sub.chara_msg_damegi(I(e, "位置"), text, S(e, "カラー"));
       }},
      {"文章DB_キャラ_ステ",
       [](battele_print& pt, executor&, const record& e) {
         std::string text;
         // A failed read has left its debug line in db_cell, and no text is shown.
         if (db_cell(e, text))
           pt.zikkou_sub.chara_msg_ST(I(e, "位置"), text, S(e, "カラー"), F(e, "秒"));
       }},
      {"文章DB_キャラ_状態",
       [](battele_print& pt, executor&, const record& e) {
         std::string text;
         if (!db_cell(e, text)) return;
         std::string colour = S(e, "カラー");
         std::string extra = S(e, "予備表示");
         if (S(e, "DB") == "状態異常") {
           // The status row's own colour goes before the record's "カラー", which serves when that
           // cell is empty.
           const std::string own = db::data("状態異常", S(e, "文"), "カラー");
           // Taken before the colour is applied, because the coloured text may no longer be empty
           // even when the cell was.
           const bool has_cell = !text.empty();
           text = str::font_color(text, str::color(own.empty() ? colour : own));
           if (!extra.empty() && has_cell) {
             const int n = str::str_int(extra);
             // The extra number becomes "+2" in red for 2, and "0" or "-1" in blue without a plus
             // sign. With an empty cell the extra text stays as written.
             extra = n >= 1 ? str::font_color("+" + platform::number_text(n), 255, 0, 0)
                            : str::font_color(platform::number_text(n), 0, 145, 255);
           }
           // The colours are now inside the text itself, so none is passed on for the whole line.
           colour.clear();
         }
         pt.zikkou_sub.chara_msg_zyoutai(I(e, "位置"), text + extra, colour, F(e, "秒"));
       }},
  };
  const auto found = table.find(e.title);
  if (found == table.end()) {
    // An unknown title is logged and skipped, so the remaining commands can still be played.
    d::b("演出の題が分からない：" + e.title);
    co_return;
  }
  // The executor is dereferenced unchecked, so the caller must pass one that is not null.
  found->second(*this, *zikkou_ptr, e);
}

}  // namespace grotto
