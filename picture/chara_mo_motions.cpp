// Motions of composite characters: starting, expressions, stopping, checking, durations, point
// names and resetting part nodes. The player is chara_mo_motion_ie.cpp.

#include "picture/chara_mo_motions.hpp"

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "data/DB_tuika_temp_lists.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "picture/chara_mo_chara_detail.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"

namespace grotto::chara_mo {

namespace {

using state = cls_temp::motion_syori_data;

// Template of the one-page show motion. motion_hyouzyou puts the name of the picture set in place
// of HOHOH in its own copy, so the constant keeps the placeholder for the next call.
const std::string kHyouzyou =
    "＄＃1＄page_no＄％動き時間＆ROL0％動き後待ち時間＆ROL0％tuika％＆HOHOH％tuika_END％";
const std::string kHyouzyouDEL =
    "＄＃3＄page_no＄％動き時間＆ROL0％動き後待ち時間＆ROL0％tuika_del％＆表情％tuika_del_END％";

// Hands the start to the player routine. motion_ie takes the name and the record by value but
// shares the state, so replacing a table entry later does not change a motion that already plays,
// while flags set in the state still reach it.
void start_player(const std::string& oya_pic_name, const cls_temp::motion_DB_data& record,
                  const motion_state& syori_data) {
  if (!g::main_mono) {
    d::b("フローホストなし：モーション " + oya_pic_name + " は始まらない", 1);
    return;
  }
  g::main_mono->start(motion_ie(oya_pic_name, record, syori_data));
}

// Packs the loose arguments of the longer overloads into a new options object. Name, table name
// and record stay empty because motion fills them in, and the skip flag keeps its default of 0.
std::shared_ptr<motion_settei_data> settei_of(int kasoku_OKK_FLAG,
                                              const std::vector<std::string>& kasoku_dic_titile,
                                              int motion_point_start, int motion_point_goal) {
  auto settei = std::make_shared<motion_settei_data>();
  settei->kasoku_OKK_FLAG = kasoku_OKK_FLAG;
  settei->kasoku_dic_titile = kasoku_dic_titile;
  settei->motion_point_start = motion_point_start;
  settei->motion_point_goal = motion_point_goal;
  settei->motion_point_start_NO_FLAG = 0;
  return settei;
}

}  // namespace

// Looks up the character and the record, copies the options into a new state, then replaces the
// character's current state and starts the player. Both failure returns come before stop_motion,
// so a wrong motion name leaves the running motion playing.
motion_state motion(const std::string& oya_pic_name, const std::string& DB_name,
                    const std::shared_ptr<motion_settei_data>& settei) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return std::make_shared<state>();
  // The caller's object is used directly, not a copy: the names and the record are written into
  // it, and using it for another start overwrites them. Null means default options.
  std::shared_ptr<motion_settei_data> options =
      settei ? settei : std::make_shared<motion_settei_data>();
  options->oya_pic_name = oya_pic_name;
  options->DB_name = DB_name;
  const cls_temp::motion_DB_data* record = DB_tuika_temp::motion_move_list.find(DB_name);
  if (!record) {
    d::b("モーション呼び出しエラー、DBに登録されていない 呼び出し名：" + DB_name +
             "　素体返還後名" + DB_name + " 素体名" + chara->sotai_DB_meigi,
         0);
    return std::make_shared<state>();
  }
  options->motin_data = *record;

  auto syori_data = std::make_shared<state>();
  // The state carries these settings onward: anime_meirei_zikkou reads the acceleration fields and
  // SKIP_FLAG from it when it starts a part pattern.
  syori_data->kasoku_dic_titile = options->kasoku_dic_titile;
  syori_data->kasoku_OK_flag = options->kasoku_OKK_FLAG;
  syori_data->motion_point_STRAT = options->motion_point_start;
  syori_data->motion_point_GOAL = options->motion_point_goal;
  syori_data->oya_pic_name = oya_pic_name;
  syori_data->motion_point_start_NO_FLAG = options->motion_point_start_NO_FLAG;
  // chk_motion tells one start from another by this ID and not by the pointer, so two starts must
  // not share one.
  syori_data->syori_ID_name = picture::get_syori_check("");
  syori_data->SKIP_FLAG = options->SYOKI_SKIP_flag;

  // The old state has to be stopped while now_syori still refers to it. The new one is then
  // installed before the player starts, because a player whose state is not current ends itself.
  stop_motion(chara->now_syori);
  chara->now_syori = syori_data;
  start_player(oya_pic_name, *options->motin_data, syori_data);
  return syori_data;
}

motion_state motion(const std::string& oya_pic_name, const std::string& DB_name,
                    int kasoku_OKK_FLAG, const std::vector<std::string>& kasoku_dic_titile,
                    int motion_point_start, int motion_point_goal) {
  return motion(
      oya_pic_name, DB_name,
      settei_of(kasoku_OKK_FLAG, kasoku_dic_titile, motion_point_start, motion_point_goal));
}

// With the name 笑顔 the template's middle part becomes tuika％＆笑顔％tuika_END. The one reserved entry
// serves all characters, which works because motion copies the record out of the table before it
// returns.
motion_state motion_hyouzyou(const std::string& oya_pic_name, const std::string& hyouzyou_name,
                             const std::shared_ptr<motion_settei_data>& settei) {
  std::string text = kHyouzyou;
  str::tikan_true(text, "HOHOH", hyouzyou_name);
  DB_tuika_temp::motion_move_list.insert_or_assign(hyouzyou_motion_name, str_on_motin(text));
  return motion(oya_pic_name, hyouzyou_motion_name, settei);
}

motion_state motion_itizi(const std::string& oya_pic_name, const std::string& hyouzyou_name,
                          int kasoku_OKK_FLAG, const std::vector<std::string>& kasoku_dic_titile,
                          int motion_point_start, int motion_point_goal) {
  return motion_hyouzyou(
      oya_pic_name, hyouzyou_name,
      settei_of(kasoku_OKK_FLAG, kasoku_dic_titile, motion_point_start, motion_point_goal));
}

// The text has no placeholder, so the same record is parsed and written on each call, and no
// earlier registration is needed.
motion_state motion_hyouzyou_DEL(const std::string& oya_pic_name,
                                 const std::shared_ptr<motion_settei_data>& settei) {
  DB_tuika_temp::motion_move_list.insert_or_assign(hyouzyou_DEL_motion_name,
                                                   str_on_motin(kHyouzyouDEL));
  return motion(oya_pic_name, hyouzyou_DEL_motion_name, settei);
}

// Unlike motion, this sets no flags in the replaced state; chk_motion still turns false for it,
// because the ID in now_syori has changed. For an unknown character the returned state is
// installed nowhere and no player starts.
motion_state motion_zissou_TEST(const std::string& oya_pic_name,
                                const cls_temp::motion_DB_data& motin_data) {
  auto syori_data = std::make_shared<state>();
  syori_data->oya_pic_name = oya_pic_name;
  syori_data->syori_ID_name = picture::get_syori_check("");
  if (std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name)) {
    chara->now_syori = syori_data;
    start_player(oya_pic_name, motin_data, syori_data);
  }
  return syori_data;
}

// Sets both end flags, so chk_motion gives false whatever its stop flag is, and then stops the
// part moves listed in the state. now_syori is not cleared: the ended state stays installed until
// the next start.
void stop_motion(const motion_state& syori_data) {
  if (!syori_data) return;
  syori_data->syori_wait_end_flag = 1;
  syori_data->syori_kanzen_end_flag = 1;
  for (const auto& [key, move] : syori_data->idou_syori)
    pic::stop_syori(move.pic_name, move.syori_data);
}

void stop_motion(const std::string& oya_pic_name) {
  if (std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name))
    stop_motion(chara->now_syori);
}

// The state is compared with the one installed on its character. If start A is followed by start
// B, now_syori holds B's ID and A counts as done at once, whatever A's own flags say.
bool chk_motion(const motion_state& syori_data, int totyuu_STOP_FLAG) {
  if (!syori_data) return false;
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(syori_data->oya_pic_name);
  if (!chara) return false;
  if (!chara->now_syori || chara->now_syori->syori_ID_name != syori_data->syori_ID_name)
    return false;
  if (totyuu_STOP_FLAG != 0 && syori_data->syori_wait_end_flag > 0) return false;
  return syori_data->syori_kanzen_end_flag <= 0;
}

// Subtracts two times that both count from the beginning of the motion. With point 1 at 0.5 s,
// point 2 at 1.5 s, and 1.25 s for point 2 without its last wait, going from 1 to 2 gives 1.0, or
// 0.75 with waiit_NO_Last_flag 1.
float syutoku_Motin_syori_time_GET(const std::string& DB_name, int motion_point_start,
                                   int motion_point_end, int waiit_NO_Last_flag) {
  const cls_temp::motion_DB_data* record = DB_tuika_temp::motion_move_list.find(DB_name);
  if (!record) return 0;
  // A start point missing from the table counts as the beginning of the motion; a missing end
  // point counts as its whole length.
  const float* from = record->point_syori_sec.find(motion_point_start);
  float from_sec = from ? *from : 0;
  float to_sec;
  if (waiit_NO_Last_flag == 1) {
    const float* to = record->point_syori_NOLASTWAIT_sec.find(motion_point_end);
    to_sec = to ? *to : record->ALL_NOLASTWAIT_sec;
  } else {
    const float* to = record->point_syori_sec.find(motion_point_end);
    to_sec = to ? *to : record->ALL_sec;
  }
  float sec = to_sec - from_sec;
  // An end point that lies before the start point gives 0, not a negative time.
  return sec > 0 ? sec : 0;
}

int motion_pint_GET(const std::string& point_str) {
  if (point_str == "武器振り上げ") return 1;
  if (point_str == "カウンタータイミング") return 2;
  if (point_str == "武器降りおろし") return 3;
  if (point_str == "納刀") return 4;
  return str::str_int(point_str);
}

// Works on the part nodes, not on the pictures below them. It does not touch now_syori or its
// moves, so a motion that is still running goes on from the reset nodes.
void all_parts_cla_syori(const std::string& oya_pic_name) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  for (const auto& [part, name] : chara->chara_parts_pic_data_dic) {
    pic::hanten(name, 0, 1);
    // One default request serves both calls, so this relies on the defaults of pic::set being
    // position (0, 0) and angle 0.
    pic::set home;
    pic::idou(name, home);
    pic::rol(name, home);
  }
}

}  // namespace grotto::chara_mo
