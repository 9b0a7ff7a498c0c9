/*
 * Plays one animation set: looks its name up in the tables, runs child sets, starts the sound,
 * puts up a picture and sends timed requests for it. main joins the set's text with the caller's
 * options, has it parsed, and hands each recognised step to the method of its kind. Those methods
 * turn combatant positions and facings into plain numbers, and the handles they return go to the
 * executor to be waited for. The steps read pic_name, move_data, hanten_flag and zentai_dhiley, so
 * main fills these first. pic_del later polls the same move_data to decide when the picture goes.
 */
#include "battle/view/battele_print_anime.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "picture/camera_sub.hpp"
#include "picture/effect_anime.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "picture/radial.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using namespace battele_print_anime_text;
using Handle = std::optional<cls_temp::chk_pic_syori_data>;
using layers = battele_print_const::layer_no_s;

// Compared exactly with == and !=, so it has to reach the request untouched: a facing factor of -1
// would turn it into 11111, and an added base point would make it an ordinary coordinate.
constexpr float kKeep = -11111;  // "keep the current value" of a picture request

platform::Vec2 centre_of(const std::string& name) {
  platform::Vec3 p = pic::get.zahyou(name, 0, 0, 0, 0, 1);
  return {p.x, p.y};
}

}  // namespace

//---------------------------------------------------------------------------------------------
// Combatants, names, facing
//---------------------------------------------------------------------------------------------

cls::battele::chara::chara_pic_cls* battele_print_anime::chara_pic(int iti) const {
  // A position outside the list is logged; a slot that exists but holds no combatant gives null
  // without a log line. A non-null result also proves that pt is set, which reference_point relies
  // on.
  if (!pt || !pt->bt || iti < 0 ||
      static_cast<std::size_t>(iti) >= pt->bt->chara_data_list.size()) {
    d::b("アニメセット：戦闘位置にキャラがいない：" + std::to_string(iti));
    return nullptr;
  }
  const auto& c = pt->bt->chara_data_list[static_cast<std::size_t>(iti)];
  return c ? c->chara_pic.get() : nullptr;
}

std::string battele_print_anime::get_ran_pic_name(const std::string& moto_pic_name) {
  // An empty fixed name therefore still ends in a generated one.
  if (!moto_pic_name.empty()) return moto_pic_name;
  return picture::get_pic_name("バトルアニメピク");
}

int battele_print_anime::muki_hosei_chk(int chk_sentou_iti) const {
  const auto* cp = chara_pic(chk_sentou_iti);
  return cp && cp->now_hanten_flag == 1 ? -1 : 1;
}

int battele_print_anime::aite_zibun_houkou_hosei(int main_sentou_iti,
                                                 int taisyou_sentou_iti) const {
  const auto* a = chara_pic(main_sentou_iti);
  const auto* b = chara_pic(taisyou_sentou_iti);
  // A missing combatant counts as standing at x 0. With centres at 300 and -200 the result is -1,
  // with the two swapped it is 1, and equal centres give -1.
  float ax = a ? centre_of(a->chara_pic_name).x : 0;
  float bx = b ? centre_of(b->chara_pic_name).x : 0;
  return ax >= bx ? -1 : 1;
}

platform::Vec2 battele_print_anime::reference_point(int iti, sub_point sub, int other,
                                                    bool screen) const {
  const auto* cp = chara_pic(iti);
  if (!cp) return {0, 0};
  // The feet are asked for directly, so neither the screen conversion nor the size offsets below
  // apply to them.
  if (sub == sub_point::asimoto) {
    platform::Vec3 feet = pic::get.zahyou(cp->chara_pic_name, 7, 0, 0, 0, 1);
    return {feet.x, feet.y};
  }
  platform::Vec2 p = screen && pt->camera_data.c_set
                         ? camera_sub::zahyou_gamen(cp->chara_pic_name, 0, *pt->camera_data.c_set)
                         : centre_of(cp->chara_pic_name);
  const platform::Vec2 size = cp->menomae_effect_size;
  switch (sub) {
    case sub_point::atama:
      // Three quarters of the effect height, measured from the centre: a height of 200 adds 150 to
      // y.
      p.y += 0.75f * size.y;
      break;
    case sub_point::mae:
      // In front follows the combatant's own facing. With centre x 100 and width 80, an unmirrored
      // combatant gives 20 and a mirrored one 180; 後 uses the opposite sign.
      p.x -= size.x * static_cast<float>(muki_hosei_chk(iti));
      break;
    case sub_point::ato:
      p.x += size.x * static_cast<float>(muki_hosei_chk(iti));
      break;
    case sub_point::oku:
      // This side depends on where the other combatant stands, not on facing: with the other at
      // 300, this one at 100 and width 80, the factor is -1 and the point is 20, away from the
      // other.
      p.x += size.x * static_cast<float>(aite_zibun_houkou_hosei(other, iti));
      break;
    default:
      break;
  }
  return p;
}

//---------------------------------------------------------------------------------------------
// Registration and names
//---------------------------------------------------------------------------------------------

void battele_print_anime::anime_ensyutu(battele_print_logzikkou_bunki& zikkou_ref,
                                        const cls::battele::ensyutu_data& one_ensyutu) {
  // The set holds its executor only while main runs, which ends before this returns: an executor
  // not owned by a shared_ptr is lent without ownership.
  std::shared_ptr<battele_print_logzikkou_bunki> zikkou = zikkou_ref.weak_from_this().lock();
  // The pointer made here owns nothing but is not null, so the check at the start of main accepts
  // it.
  if (!zikkou) zikkou = {std::shared_ptr<void>(), &zikkou_ref};
  auto set = std::make_shared<battele_print_anime>();
  set->pt = zikkou->pt;
  set->gaibu_tuika_syori_str = one_ensyutu.get_data("予備");
  const std::string name = one_ensyutu.get_data("名前");
  d::b("あにめええ：" + name);
  uni_col::main(set->main(name, one_ensyutu, zikkou));
  std::vector<std::string> names;
  // Collected only after main has run, because main is what chooses the names and creates the
  // children.
  set->get_pic_name_yobidasi_list(names);
  for (const std::string& n : names) {
    auto& list = zikkou->pic_name_list;
    // Sets with the same fixed picture name would otherwise put that name in the list more than
    // once.
    if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
  }
}

void battele_print_anime::get_pic_name_yobidasi_list(
    std::vector<std::string>& pic_nameing_list) const {
  pic_nameing_list.push_back(pic_name);
  if (!yobidasi_list) return;
  for (const auto& child : *yobidasi_list) child->get_pic_name_yobidasi_list(pic_nameing_list);
}

void battele_print_anime::SET_syori_list(const Handle& pic_syori,
                                         battele_print_logzikkou_bunki& zikkou) {
  if (!pic_syori) return;
  zikkou.set_wait_data(pic_syori, pic_name, iD_name);
  pic_syori_data_list.push_back(*pic_syori);
}

//---------------------------------------------------------------------------------------------
// The set
//---------------------------------------------------------------------------------------------

platform::Task<void> battele_print_anime::main(
    std::string anime_btset_DB_name, cls::battele::ensyutu_data one_ensyutu,
    std::shared_ptr<battele_print_logzikkou_bunki> zikkou) {
  if (!pt || !zikkou)
    throw std::invalid_argument("アニメセット：画面か実行がない：" + anime_btset_DB_name);
  // 1-2. Names, positions, the caller's options.
  anime_set_DB_name = anime_btset_DB_name;
  // Child sets are given the same record, so they act between the same two combatants.
  sentou_iti = str::str_int(one_ensyutu.get_data("自分位置"));
  aite_sentou_iti = str::str_int(one_ensyutu.get_data("相手位置"));
  // Closing the options with ＆ on both sides lets keys that include the separator, such as 削除しない＆,
  // match the last option too.
  gaibu_tuika_syori_str = "＆" + gaibu_tuika_syori_str + "＆";
  const std::string& O = gaibu_tuika_syori_str;

  // 3. The set record.
  const cls_db::anime_SET* R = nullptr;
  // Tested on the caller's options alone, since the set's own text is not known until the record
  // is found.
  if (!str::check(O, "＆セット使わない")) {
    R = db::DB_anime_SET.find(anime_btset_DB_name);
    if (!R) R = db::DB_motion_effct.find(anime_btset_DB_name);
  }
  // Without a record the requested name itself serves as the animation name, and the content
  // consists of the options only.
  anime_DB_name = R ? R->anime_name : anime_btset_DB_name;
  std::string naiyou = R ? R->naiyou_str : "";

  // 4. Child sets, each run to its end at once.
  if (R && R->hukusu_yobidasi && rooping <= 9) {
    // The depth limit ends sets that call themselves: a set whose one child line names itself
    // plays at depths 0 to 10, eleven times, and the last one starts no child.
    yobidasi_list.emplace();
    for (const auto& line : *R->hukusu_yobidasi) {
      auto child = std::make_shared<battele_print_anime>();
      child->pt = pt;
      child->rooping = rooping + 1;
      // Built from the record's options and this line's own, not from the parent's combined
      // options, so a line's extras stop at its direct child. Nothing is inserted between the two
      // texts.
      child->gaibu_tuika_syori_str = one_ensyutu.get_data("予備") + line.gaibu_hosei_STR;
      uni_col::main(child->main(line.yobidasi_DB_name, one_ensyutu, zikkou));
      yobidasi_list->push_back(std::move(child));
    }
  }

  // 5-6.
  defalt_muki_hosei = muki_hosei_chk(sentou_iti);
  // The order decides conflicts. Keys read at their first place (SE名, 全体ディレイ, ピボット) take the set's
  // value, while keys read at their last place (the fixed name and the layer item) take the
  // caller's. A set delay of 1 thus beats a caller's 2.
  naiyou += O;
  main_syori_str = naiyou;
  const bool trace = d::debag_flag == 1;  // the traces are written in a debug run only
  if (trace) {
    d::b("あにめじっこうするよおお:処理内容：" + naiyou);
    d::b("あにめじっこうするよおお:はいぶいた：" + O);
  }

  // 7-11. Name, layer, options.
  pic_name = get_ran_pic_name("");
  // The default has to be in place before reilyaer, which keeps it when no layer item applies.
  layer_no = pt->layer_no_kiso + layers::anime;
  const set_text text = battele_print_anime_text::read(naiyou);
  const option_data& opt = text.option;
  if (opt.pic_name_kotei) pic_name = get_ran_pic_name(*opt.pic_name_kotei);
  if (opt.layer) reilyaer(opt);
  if (opt.se_nasi) SE_NO_flag = 1;
  if (!opt.se_name.empty()) se_zikkou_name = opt.se_name;
  zentai_dhiley = opt.zentai_dhiley;

  // 12-13. Sound, automatic deletion.
  if (SE_NO_flag != 1 && R && !R->sitei_SE.empty()) sound::se(R->sitei_SE, se_zikkou_name, 0, 0);
  // Only the starting value: a still cell, a directly loaded image or a radial step switches
  // deletion off further down.
  bool auto_del = !opt.sakujo_sinai && !opt.matanai;

  // 14. The picture.
  const cls_db::anime* sheet = nullptr;
  if (!anime_DB_name.empty() && !(R && R->anme_DB_NO_flag == 1)) {
    sheet = db::DB_anime.find(anime_DB_name);
    // Child sets and the sound have been started by now, and this exception does not undo them.
    if (!sheet) {
      throw std::runtime_error("アニメセット：アニメDBにない：" + anime_DB_name + "（" +
                               anime_set_DB_name + "）");
    }
    if (opt.anime_sinai) {
      iD_name = picture::print(pic_name, sheet->full_path, layer_no);
      // Cells count from 1 and are held inside the sheet: with 5 divisions, 7 becomes 5, and 0 or
      // a negative number becomes 1.
      auto cell = [](int n, int division) {
        n = std::min(n, division);
        return n < 2 ? 1 : n;
      };
      picture::pattern(pic_name, cell(opt.anime_sinai_x, sheet->x_bunkatu),
                       cell(opt.anime_sinai_y, sheet->y_bunkatu), sheet->x_bunkatu,
                       sheet->y_bunkatu);
      // A still cell has no animation whose end could trigger the deletion.
      auto_del = false;
    } else if (sheet->radial_flag == 1) {
      // The whole image goes up uncut and move_data stays null, so steps timed by the planned
      // duration get 0 seconds.
      iD_name = picture::pic_image(pic_name, sheet->full_path, layer_no);
    } else {
      // move_data carries the planned times that duration scales and is what pic_del watches.
      // Registering it makes the executor's waits cover the sheet animation.
      move_data = effect_anime::main(pic_name, anime_DB_name, layer_no, 1, pt->kasoku_dic_titile);
      if (move_data) iD_name = move_data->iD_name;
      zikkou->set_wait_data(move_data, pic_name);
    }
  } else if (R && R->anme_DB_NO_flag == 1) {
    // Here anime_DB_name is an image path. A picture that does not appear is only logged and the
    // steps still run, unlike a missing sheet row, which throws.
    iD_name = picture::pic_image(pic_name, anime_DB_name, layer_no);
    auto_del = false;
    if (!pic::chk(pic_name)) {
      d::b("画像がないよう注意ファイル クラスモーション_エフェクト：" + anime_DB_name);
    }
  } else if (!pic::chk(pic_name)) {
    // A set with no animation name and no picture under its name ends here; its children and sound
    // have already been started.
    co_return;
  } else {
    // The borrowed picture is still subject to the automatic deletion unless an option or a radial
    // step turns that off.
    iD_name = picture::pic_cach_list.find(pic_name)->ID_name;  // the steps act on it
  }

  // 15-16. Pivot, mirroring.
  if (opt.pivot) pic::pivot(pic_name, *opt.pivot);
  // Records the mirroring really applied. With 反転しない it stays 0 although defalt_muki_hosei may be
  // -1, so rotations keep their sign while moves can still use the facing.
  hanten_flag = 0;
  if (!opt.hanten_sinai && defalt_muki_hosei == -1) {
    pic::hanten(pic_name, 1, 1);
    hanten_flag = 1;
  }

  // 17. The sheet's initial corrections, rotations mirrored with the picture.
  if (sheet) {
    // Works on a copy because the row belongs to the table: negating the angles in place would
    // flip them again at the next mirrored play.
    std::vector<pic::set_list> list = sheet->syoki_hosei_list;
    for (auto& entry : list) {
      if (entry.syori_type == 2 && hanten_flag == 1) entry.print_syori.rol = -entry.print_syori.rol;
    }
    pic::set_list_syori(pic_name, list);
  }

  // 18. Hidden until the overall delay has passed.
  if (zentai_dhiley > 0) {
    // The hiding request goes out without a delay and the showing one with the overall delay.
    // delay() adds the same amount to the steps, so with 0.5 they begin as the picture appears.
    // Both handles are dropped, so the reveal itself is not registered for waiting.
    pic::set hide;
    hide.itizi_type = 2;
    hide.A = -500;
    pic::alpha(pic_name, hide);
    pic::set show;
    show.itizi_type = 2;
    show.A = 0;
    show.delay_sec = zentai_dhiley;
    show.kasoku_dic_titile = pt->kasoku_dic_titile;
    pic::alpha(pic_name, show);
  }

  // 19. The steps.
  for (const step_data& s : text.steps) {
    if (trace) d::b("タイトル：" + s.moto.titile + " ないよう" + s.moto.naiyou_str);
    Handle h;
    switch (s.kind) {
      case step_kind::idou:
        h = idou(s);
        break;
      case step_kind::rol:
        h = rol(s);
        break;
      case step_kind::size:
        h = size(s);
        break;
      case step_kind::color:
        h = color(s);
        break;
      case step_kind::alpha:
        h = alpha(s);
        break;
      case step_kind::radial:
        h = radial_syori(s);
        // The result of a radial step stays on screen until something else deletes the picture.
        auto_del = false;
        break;
      case step_kind::none:
        // Options such as 削除しない sit in the same text and come through as items of this kind;
        // continue leaves them out of the registration.
        continue;
    }
    SET_syori_list(h, *zikkou);
  }

  // 20.
  if (auto_del) uni_col::main(pic_del());
  co_return;
}

//---------------------------------------------------------------------------------------------
// Steps
//---------------------------------------------------------------------------------------------

float battele_print_anime::duration(const step_data& s) const {
  // Without a sprite-sheet animation there is no scheduled time to scale: 0.
  if (s.zikan_type == 1) return move_data ? s.zikan_k * move_data->yotei_syori_sec : 0;
  // The written factor scales the planned time: 0.5 of 1.2 seconds gives 0.6. Either planned-time
  // type takes precedence over a written 秒.
  if (s.zikan_type == 2) return move_data ? s.zikan_k * move_data->yotei_syori_sec_SUM : 0;
  return s.sec;
}

float battele_print_anime::delay(const step_data& s) const {
  return s.delay + zentai_dhiley;
}

Handle battele_print_anime::result(const step_data& s,
                                   const cls_temp::chk_pic_syori_data& h) const {
  // Drops only the handle; the request was already sent when the argument was evaluated. No time
  // and no delay gives none, while no time with a delay of 0.2 is still waited for.
  if (s.matanai || duration(s) + delay(s) <= 0) return std::nullopt;
  return h;
}

int battele_print_anime::muki_hosei_key_chk(int key, int nasi) const {
  switch (key) {
    case 1:
      return muki_hosei_chk(aite_sentou_iti);
    case 2:
      return muki_hosei_chk(sentou_iti);
    case 3:
      // Keys 3 and 4 compare the same pair in opposite order. They differ in sign except at equal
      // x, where both give -1.
      return aite_zibun_houkou_hosei(aite_sentou_iti, sentou_iti);
    case 4:
      return aite_zibun_houkou_hosei(sentou_iti, aite_sentou_iti);
    default:
      return nasi;
  }
}

// Sends a move. Without 向き補正 the opponent's facing applies, and with an unknown key the set's own
// facing does. Only a temporary move has its x mirrored; y is never mirrored.
Handle battele_print_anime::idou(const step_data& s) {
  // Facing correction of a temporary move.
  const int c = s.muki_hosei ? muki_hosei_key_chk(s.muki_hosei_key, defalt_muki_hosei)
                             : muki_hosei_chk(aite_sentou_iti);

  std::optional<platform::Vec2> base;
  // The combatant named second is the other party, which matters only for the 奥 point. With no
  // base the coordinates go out as written.
  switch (s.kiten) {
    case 1:
      base = reference_point(sentou_iti, s.zibun_sub, aite_sentou_iti, s.kyanpasu);
      break;
    case 2:
      base = reference_point(aite_sentou_iti, s.taisyou_sub, sentou_iti, s.kyanpasu);
      break;
    case 3:
      base = centre_of(pt->camera_data.main_camera_pic_name);
      break;
    case 4:
      base = centre_of(pt->camera_data.main_kanvas_pic_name);
      break;
    default:
      break;
  }

  auto value = [&](const zahyou_value& z, bool is_x) -> float {
    // An absent coordinate means stay for a temporary move but 0 for a permanent one, which with a
    // base point lands on that point.
    if (!z.present) return s.itizi ? kKeep : 0;
    if (!z.random) return z.value;
    if (z.random_size != 0) {
      const auto* cp = chara_pic(z.random_size == 1 ? aite_sentou_iti : sentou_iti);
      const platform::Vec2 wh = cp ? cp->menomae_effect_size : platform::Vec2{0, 0};
      // x may spread a full width to each side, y only half a height: a size of 80 by 200 gives
      // -80 to 80 and -100 to 100. A missing combatant gives 0.
      const float half = is_x ? wh.x : wh.y / 2;
      return sub::ran(-half, half);
    }
    return sub::ran(z.value, z.b);
  };
  float X = value(s.x, true);
  float Y = value(s.y, false);
  // Applied before the base is added, so the offset is mirrored and not the place: base 300 with X
  // 50 and facing -1 gives 250.
  if (s.itizi && X != kKeep) X *= static_cast<float>(c);

  pic::set req;
  // A kept coordinate stays kept: the base point is added to given values only.
  req.x = base && X != kKeep ? base->x + X : X;
  req.y = base && Y != kKeep ? base->y + Y : Y;
  if (s.houbutusen) {
    req.TYUKAN_x = s.tyukan_x;
    req.TYUKAN_y = s.tyukan_y;
    req.TYUKAN_FLAG = 1;
  }
  // The temporary code differs by request: 2 for a move, 1 for size, colour, alpha and rotation,
  // with 3 for a permanent rotation. They cannot be swapped.
  req.itizi_type = s.itizi ? 2 : 0;
  req.type = s.zure ? 1 : 0;
  req.idou_TOKUSYU_kaiten = s.tokusyu_kaiten ? 1 : 0;
  req.syori_sec = duration(s);
  req.delay_sec = delay(s);
  req.kasoku_dic_titile = pt->kasoku_dic_titile;
  return result(s, pic::idou(pic_name, req));
}

Handle battele_print_anime::rol(const step_data& s) {
  float theta = 0;
  // Only a combatant as base gives an aiming angle; with the camera or the canvas theta stays 0.
  if (s.kiten == 1 || s.kiten == 2) {
    const platform::Vec2 q0 =
        s.kiten == 1 ? reference_point(sentou_iti, s.zibun_sub, aite_sentou_iti, false)
                     : reference_point(aite_sentou_iti, s.taisyou_sub, sentou_iti, false);
    const platform::Vec2 q1 = centre_of(pic_name);
    // A mirrored picture takes the angle with the two points exchanged.
    theta = hanten_flag == 1 ? sub::kakudo(q1, q0) : sub::kakudo(q0, q1);
  }
  const int c = s.muki_hosei ? muki_hosei_key_chk(s.muki_hosei_key, muki_hosei_chk(sentou_iti))
                             : muki_hosei_chk(sentou_iti);
  pic::set req;
  // The facing turns only the written angle, not the aim: theta 40 with r 30 and facing -1 gives
  // 10.
  req.rol = theta + s.r * static_cast<float>(c);
  req.itizi_type = s.itizi ? 1 : 3;
  req.syori_sec = duration(s);
  req.delay_sec = delay(s);
  req.kasoku_dic_titile = pt->kasoku_dic_titile;
  return result(s, pic::rol(pic_name, req));
}

Handle battele_print_anime::size(const step_data& s) {
  float X = s.size_x;
  float Y = s.size_y;
  if (s.chara_size) {
    const auto* cp = chara_pic(s.taisyou ? aite_sentou_iti : sentou_iti);
    // An absent combatant counts as 100 by 100.
    const platform::Vec2 wh = cp ? cp->chara_size_hosei : platform::Vec2{100, 100};
    // キャラサイズ replaces the numbers read from the step. Together with 加算 the request adds 0, not the
    // combatant's size.
    X = s.kasan ? 0 : wh.x;
    Y = s.kasan ? 0 : wh.y;
  }
  pic::set req;
  req.x = X;
  req.y = Y;
  req.itizi_type = s.itizi ? 1 : 0;
  req.type = s.kasan ? 1 : 0;
  req.syori_sec = duration(s);
  req.delay_sec = delay(s);
  req.kasoku_dic_titile = pt->kasoku_dic_titile;
  return result(s, pic::size(pic_name, req));
}

Handle battele_print_anime::color(const step_data& s) {
  pic::set req;
  // The fourth component is fixed at 1; transparency has its own step.
  req.col = {s.col_r, s.col_g, s.col_b, 1};
  req.itizi_type = s.itizi ? 1 : 0;
  req.syori_sec = duration(s);
  req.delay_sec = delay(s);
  req.kasoku_dic_titile = pt->kasoku_dic_titile;
  return result(s, pic::color(pic_name, req));
}

Handle battele_print_anime::alpha(const step_data& s) {
  pic::set req;
  req.A = s.A;
  req.itizi_type = s.itizi ? 1 : 0;
  req.syori_sec = duration(s);
  req.delay_sec = delay(s);
  req.kasoku_dic_titile = pt->kasoku_dic_titile;
  return result(s, pic::alpha(pic_name, req));
}

Handle battele_print_anime::radial_syori(const step_data& s) {
  auto set = std::make_shared<radial::set>();
  // Time and delay are set only when written, otherwise the defaults of radial::set stand. The
  // overall delay is added only to a written ディレイ, and 予定時間 is not used here.
  if (s.has_sec) set->syori_sec = s.sec;
  if (s.has_delay) set->delay_sec = s.delay + zentai_dhiley;
  set->type = s.radial_type;
  set->siten_type = s.radial_siten;
  set->start = s.radial_start;
  set->goal = s.radial_goal;
  set->hyouzi_flag = s.radial_hyouzi ? 1 : 0;
  set->tokeimawari_flag = s.radial_tokei ? 1 : 0;
  set->kasoku_dic_titile = pt->kasoku_dic_titile;
  radial::main(pic_name, set);
  // Read after radial::main has worked on the set. It bypasses result, so 待たない does not suppress
  // this handle.
  return set->syori_set;
}

void battele_print_anime::reilyaer(const option_data& o) {
  const int B = pt->layer_no_kiso;
  auto chara_layer = [&](int iti, int plus) {
    const auto* cp = chara_pic(iti);
    // An absent combatant leaves the layer at its current value.
    return cp ? cp->pic_kihon.chara.layer_no_kihon + plus : layer_no;
  };
  switch (o.layer_no) {
    case layer_item::oku:
      layer_no = B + layers::anime_back;
      break;
    case layer_item::temae:
      layer_no = B + layers::anime;
      break;
    case layer_item::zibun_ato:
      layer_no = chara_layer(sentou_iti, layers::anime_C_back);
      break;
    case layer_item::zibun_mae:
      layer_no = chara_layer(sentou_iti, layers::anime_C_front);
      break;
    case layer_item::aite_ato:
      layer_no = chara_layer(aite_sentou_iti, layers::anime_C_back);
      break;
    case layer_item::aite_mae:
      layer_no = chara_layer(aite_sentou_iti, layers::anime_C_front);
      break;
    case layer_item::kyanpasu:
      if (pt->camera_data.c_set) layer_no = pt->camera_data.c_set->layer_no_kiso + 1;
      break;
    case layer_item::none:
      break;
  }
  // Added after the choice, also when no item was chosen: a default of 140 with 加算 5 gives 145.
  layer_no += o.layer_kasan;
}

//---------------------------------------------------------------------------------------------
// Deletion
//---------------------------------------------------------------------------------------------

platform::Task<void> battele_print_anime::pic_del() {
  // Needs a set owned by a shared_ptr, else this throws. The local copy lives in the coroutine
  // frame across the waits.
  auto self = shared_from_this();  // the set lives until its picture is gone
  // Polls once per frame and also stops when the picture has vanished by other means. Without
  // move_data the loop is skipped, and the picture lasts just the one frame awaited below.
  while (move_data && pic::chk(pic_name) &&
         pic_move::chk_syori_move(pic_name, move_data, 0, 1000).kekka) {
    co_await wait::f();
  }
  co_await wait::f();
  pic::del(pic_name, 0, 0, std::string(), std::vector<std::string>{});
}

}  // namespace grotto
