// The standing-picture command "＄立ち絵…": the arguments of each sub-command are cut from the
// text before its first "＿" by the table below, then the record is changed through the
// operations of play_text_com_tatie.hpp.

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/pic.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_com_tatie.hpp"
#include "script/play_text_data.hpp"

namespace grotto {
namespace {

using play_text_com::tatie_parts;
using play_text_com::tatie_pic;

const std::string keep_marker = "＜削除しない＞";

// One cut of a text: the text before (mae) or after the first occurrence of x; when x does not
// occur, empty (blank) or the whole text.
struct cut {
  bool mae;
  // Only a view is kept, and the command table is static, so the separators have to be literals or
  // other text that lives as long as the program.
  std::string_view x;
  bool blank;
};

// Each cut works on the result of the one before, so their order matters; an empty list returns
// the text unchanged. From "N＠V＆2", after "＠" and then before "＆" leaves "V".
std::string apply_cuts(std::string text, const std::vector<cut>& cuts) {
  for (const cut& c : cuts) {
    const std::string x(c.x);
    const int blank = c.blank ? 1 : 0;
    text =
        c.mae ? str::kiridasi.front_true(text, x, blank) : str::kiridasi.back_true(text, x, blank);
  }
  return text;
}

constexpr cut before(std::string_view x, bool blank) {
  return {true, x, blank};
}
constexpr cut after(std::string_view x, bool blank) {
  return {false, x, blank};
}
constexpr bool empty = true;   // a missing separator gives ""
constexpr bool whole = false;  // a missing separator gives the whole text

enum class resolve { no, yes, with_at };  // with_at: resolved only when A holds "＠"

// What one sub-command reads; its handler does the rest.
struct args {
  // The reference members belong to the running chara_pic_syori call, so a handler must not keep
  // args or anything pointing into it beyond its return.
  play_text_data& self;
  play_text_com::one_hensu_data& one_hensu;
  const std::string& data_str_moto;
  const std::string& main_txt_str;
  // The text before the first "＿" with the keep marker already removed. Handlers search it again
  // for words that no column of the table covers, such as "反転無し".
  std::string A;
  std::string name;
  std::string value;
  std::string position;
  std::string type;
  float sec = 0;
  bool keep = false;  // "＜削除しない＞" was in A
};

// The handler returns whether it found a record (only then does an effect make the block wait).
using handler = bool (*)(args&);

struct sub_command {
  std::string_view name;
  std::vector<cut> name_cuts;      // from A
  resolve resolved;                // through chara_name_GET_manTXT
  std::vector<cut> value_cuts;     // from A
  std::vector<cut> position_cuts;  // from A
  bool takes_type;                 // a size, colour or alpha type after "＆"
  bool effect;                     // effect_sec and the effect timer get the seconds
  handler run;
};

// Gives null when the character has no record. The handlers then return false, which also keeps
// the block from waiting for an effect that never ran.
tatie_pic* record(args& a) {
  return play_text_com::get_tatie_data(a.name, save::adv.s_d);
}

// A name-or-position argument: every name standing at n when n > 0 or the text is n itself,
// else the one name.
std::vector<std::string> targets(const std::string& text) {
  // "3" means everyone at position 3. The comparison with the number's own text is what lets "0"
  // count as a position, since n > 0 leaves it out; a name differs from that text and is returned
  // alone.
  int n = str::str_int(text);
  if (n > 0 || text == platform::number_text(n)) return play_text_com::chara_tatiiti_name(n);
  return {text};
}

// The count is handed to the splitter because the callers read the first two entries directly,
// without looking at the size. "10_-5" gives 10 and -5.
std::vector<float> numbers(const std::string& text, int count) {
  std::vector<float> out;
  for (const std::string& piece : str::hairetu(text, "_", count, 0))
    out.push_back(str::str_flo(piece));
  return out;
}

// The database entry is looked up before anything is deleted, so an unknown entry name leaves the
// pictures on screen as they were.
bool hyouzi(args& a) {
  const cls_db::tatie_db* entry = DB_tuika_temp::tatie_db_list.find(a.value);
  if (!entry) {
    d::b("立ち絵DBにない名義だよ！！:" + a.value, 0);
    return false;
  }
  std::vector<tatie_parts> parts;  // copies: every standing picture owns its parts
  for (const auto& [no, part] : entry->pic_data_dic) parts.push_back(part);
  a.self.tatie_print(a.name, str::str_int(a.position), parts, a.keep ? 1 : 0);
  return true;
}

// This reads data_str_moto and not A, because the parts follow the head on their own lines. A line
// break and "＆＆" separate alike, while the single "＆" before the position stays inside the head.
// Head "N＆2" followed by two lines gives character N, position 2 and two parts.
bool kobetu_hyouzi(args& a) {
  std::string text = a.data_str_moto;
  str::tikan_true(text, "\n", "＆＆");
  std::vector<std::string> items = str::hairetu(text, "＆＆", 0, 0);
  std::string head = items.empty() ? std::string() : items[0];
  bool keep = str::check(head, keep_marker);
  str::tikan_true(head, keep_marker, "");
  std::string name = apply_cuts(head, {before("＆", empty), before("＠", whole)});
  name = play_text_data::chara_name_GET_manTXT(a.main_txt_str, name);
  int tati_iti = str::str_int(apply_cuts(head, {after("＆", empty)}));

  std::vector<tatie_parts> parts;
  int counter = 0;
  for (std::size_t i = 1; i < items.size(); ++i) {
    // Blank items and those get_str_pic_data cannot turn into a part are skipped, and they use up
    // no layer number.
    if (items[i].empty()) continue;
    auto part = play_text_com::get_str_pic_data(items[i], "");
    if (!part) continue;
    // Layer 0 means not given: such parts are numbered from 0 in the order written, and parts with
    // their own layer do not advance the counter. Layers 0, 5, 0 become 0, 5, 1.
    if (part->Layer_NO == 0) part->Layer_NO = counter++;
    parts.push_back(std::move(*part));
  }
  // A character already in the scene gets the parts on its existing record. The position and the
  // keep marker matter only when it is shown for the first time.
  if (tatie_pic* shown = save::adv.s_d.tatie_pic_data.find(name)) {
    play_text_com::pic_tatie_print(parts, *shown);
  } else {
    a.self.tatie_print(name, tati_iti, parts, keep ? 1 : 0);
  }
  return true;
}

// A composite character switches its body to v; the record remembers it as a part (k after "＆",
// else one above the largest part number) for saving.
void henkou_composite(tatie_pic& t, std::string v) {
  // -1 stands for no part number given. With part 0 alone in the record, "B" is added as part 1,
  // "B＆0" overwrites the path of part 0, and "B＆4" adds part 4. If there are no parts yet, the
  // first one gets number 0.
  int k = -1;
  if (str::check(v, "＆")) {
    k = str::str_int(apply_cuts(v, {after("＆", empty)}));
    v = apply_cuts(v, {before("＆", whole)});
  }
  chara_mo::sotai_chang(t.oya_pic_name, v);
  if (tatie_parts* held = t.parts_dic.find(k)) {
    held->full_path = v;
    return;
  }
  if (k < 0) {
    int largest = -1;
    for (const auto& [no, part] : t.parts_dic) largest = std::max(largest, no);
    k = largest + 1;
  }
  tatie_parts part;
  part.full_path = v;
  part.Layer_NO = k;
  t.parts_dic.insert_or_assign(k, std::move(part));
}

bool henkou(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  // The two kinds keep their pictures differently: a composite character changes its body under
  // the parent picture, any other is handed to the picture database change by name.
  if (t->tatie_type == 1) {
    henkou_composite(*t, a.value);
  } else {
    play_text_com::tatie_pic_print_changeDB(a.name, a.value);
  }
  return true;
}

bool idou(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  // The word is searched in all of A, so it may stand anywhere before the first "＿".
  int omakase = str::check(a.A, "反転無し") ? 0 : 1;
  play_text_com::tatie_idou_iti(*t, str::str_int(a.position), a.sec, omakase, a.self.kidoku_flag,
                                a.self.kasoku_str);
  return true;
}

bool zurasi(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  std::vector<float> v = numbers(a.value, 2);
  play_text_com::tatie_idou_zurasi(*t, v[0], v[1], a.sec, a.self.kidoku_flag, a.self.kasoku_str);
  return true;
}

bool size(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  std::vector<float> v = numbers(a.value, 2);
  play_text_com::tatie_size(*t, {v[0], v[1]}, a.sec, a.type, a.self.kidoku_flag, a.self.kasoku_str);
  return true;
}

bool color(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  // The colour is read into numbers and written back, so tatie_color receives the form rgb_str
  // produces, however the script spelled it.
  play_text_com::tatie_color(*t, play_text_com::rgb_str(play_text_com::rgb_suti(a.value)), a.sec,
                             a.type, a.self.kidoku_flag, a.self.kasoku_str);
  return true;
}

bool alfa(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  play_text_com::tatie_alfa(*t, str::str_flo(a.value), a.sec, a.type, a.self.kidoku_flag,
                            a.self.kasoku_str);
  return true;
}

bool hanten(args& a) {
  bool with_at = str::check(a.A, "＠");
  int flag = str::check(apply_cuts(a.A, {after("＠", empty)}), "右") ? 1 : 0;
  for (const std::string& name : targets(a.name)) {
    tatie_pic* t = play_text_com::get_tatie_data(name, save::adv.s_d);
    if (!t) continue;
    // Without "＠" the result is the opposite of the position's own direction, not of the current
    // one, so repeating the command does not flip back: a position flag of 0 gives 1 each time.
    // With "＠", "右" gives 1 and any other text 0.
    int to = with_at ? flag : 1 - play_text_com::tatieno_idousaki_get(t->tati_iti).hanten_flag;
    play_text_com::tatie_hanten(*t, to);
  }
  return true;
}

bool hanten_kaizyo(args& a) {
  for (const std::string& name : targets(a.name)) {
    tatie_pic* t = play_text_com::get_tatie_data(name, save::adv.s_d);
    if (!t) continue;
    // Undoing a flip means returning to the direction belonging to the position where the
    // character stands, whatever was set before. Several characters may be affected when the
    // argument is a position.
    play_text_com::tatie_hanten(*t, play_text_com::tatieno_idousaki_get(t->tati_iti).hanten_flag);
  }
  return true;
}

bool layer(args& a) {
  tatie_pic* t = record(a);
  if (!t) return false;
  // The value is stored first because tatie_layer is handed only the record and no layer number.
  t->layer_hosei_set = str::str_int(a.value);
  play_text_com::tatie_layer(*t);
  return true;
}

bool sakuzyo(args& a) {
  int n = str::str_int(a.name);
  // The same test as in targets: a number, "0" included, deletes whoever stands at that position,
  // and other text deletes the character of that name.
  if (n > 0 || a.name == platform::number_text(n)) {
    play_text_com::chara_pic_del(n);
  } else {
    play_text_com::chara_pic_del(a.name);
  }
  return true;
}

bool zen_sakuzyo(args&) {
  for (const std::string& name : save::adv.s_d.tatie_pic_data.keys())
    play_text_com::chara_pic_del(name);
  return true;
}

// The sub-commands: how each cuts its name and arguments from A ("E" a missing separator gives
// "", "W" the whole text), whether the name is resolved ("直後"), and whether it reads a type
// after "＆" and gives the block its seconds.
const std::vector<sub_command>& sub_commands() {
  // These short names exist for the columns of the table. A plain no there is the boolean false of
  // the type and effect columns, while resolve::no is the enumeration value. The table is built at
  // the first call and shared by all later ones.
  constexpr bool E = empty;
  constexpr bool W = whole;
  constexpr bool type = true;
  constexpr bool effect = true;
  constexpr bool no = false;
  // clang-format off
  static const std::vector<sub_command> table = {
      // name        name cuts                             resolved        value cuts                            position cuts      type  effect handler
      {"表示",     {before("＆", E), before("＠", W)}, resolve::no,      {after("＠", E), before("＆", W)}, {after("＆", E)}, no,   no,     hyouzi},
      {"個別表示", {},                                   resolve::no,      {},                                  {},                no,   no,     kobetu_hyouzi},
      {"変更",     {before("＠", E)},                    resolve::yes,     {after("＠", E)},                    {},                no,   no,     henkou},
      {"移動",     {before("＠", W), before("＆", W)}, resolve::yes,     {},                                  {after("＆", E)}, no,   effect, idou},
      {"ズラシ",   {before("＠", E)},                    resolve::yes,     {after("＠", E)},                    {},                no,   effect, zurasi},
      {"サイズ",   {before("＠", E)},                    resolve::yes,     {after("＠", E)},                    {},                type, effect, size},
      {"カラー",   {before("＠", E)},                    resolve::yes,     {after("＠", E), before("＆", W)}, {},                type, effect, color},
      {"透明度",   {before("＠", E)},                    resolve::yes,     {after("＠", E)},                    {},                type, effect, alfa},
      {"反転",     {before("＠", W)},                    resolve::with_at, {},                                  {},                no,   no,     hanten},
      {"反転解除", {},                                   resolve::yes,     {},                                  {},                no,   no,     hanten_kaizyo},
      {"レイヤー", {before("＠", E)},                    resolve::yes,     {after("＠", E)},                    {},                no,   no,     layer},
      {"削除",     {},                                   resolve::yes,     {},                                  {},                no,   no,     sakuzyo},
      {"全削除",   {},                                   resolve::no,      {},                                  {},                no,   no,     zen_sakuzyo},
  };
  // clang-format on
  return table;
}

}  // namespace

std::string play_text_data::chara_name_GET_manTXT(const std::string& main_txt_str,
                                                  const std::string& chara_name) {
  // Only the exact text "直後" is replaced, so callers have to cut the name free of its separators
  // first.
  if (chara_name != "直後") return chara_name;
  // The markers are tried in this order, so "＄名前位置＿" wins even when "＄名前＿" stands earlier in the
  // text. The name runs to the end of its line, or to the end of the text if no line follows:
  // "＄名前＿花子" gives "花子". With neither marker present, "直後" itself is returned.
  for (const std::string marker : {"＄名前位置＿", "＄名前＿"}) {
    std::size_t at = main_txt_str.find(marker);
    if (at == std::string::npos) continue;
    std::string name = main_txt_str.substr(at + marker.size());
    return name.substr(0, name.find('\n'));
  }
  return chara_name;
}

void play_text_data::tatie_print(const std::string& chara_name, int tati_iti,
                                 const std::vector<tatie_parts>& pic_data_list,
                                 int iti_sakuzyo_sinai) {
  tatie_pic t;
  // A negative position or a positive keep flag spares whoever stands at the target position. The
  // deletion by name below happens regardless, so the old record is gone before the new one is
  // stored.
  if (tati_iti >= 0 && iti_sakuzyo_sinai <= 0) play_text_com::chara_pic_del(tati_iti);
  play_text_com::chara_pic_del(chara_name);
  t.tatie_name = chara_name;
  // The two names are built differently: with base "p" and character "N", the prefix is "p_N_" and
  // the parent "pN_親". motion_pic_syori builds the same forms, so a change here has to be made
  // there too.
  t.pic_name_kihon = pic_name_kiso + "_" + chara_name + "_";
  t.layer_no_kihon = layer_no_kiso + play_text_com::layer_no_s::chara_layer_no_kiso;
  t.hanten_flag = 0;
  t.layer_hosei = play_text_com::tatieno_idousaki_get(tati_iti).layer_hosei;
  t.layer_hosei_kaiwa = 0;
  t.oya_pic_name = pic_name_kiso + chara_name + "_親";
  // The group is made sure of by dic_chk before it is indexed. Without a running scene player the
  // step is left out.
  if (now_main_play) {
    now_main_play->dic_chk(pic_list_name);
    pic::pic_name_list_ADD(now_main_play->pic_name_list_dic[pic_list_name], t.oya_pic_name);
  }
  // A time of 0 puts the character straight at its position, before the parts are printed onto the
  // record.
  play_text_com::tatie_idou_iti(t, tati_iti, 0, 1, 1, "ADV加速");
  play_text_com::pic_tatie_print(pic_data_list, t);
  play_text_com::tatie_layer(t);
  // Stored last, because the three calls above fill in the local record; moving it empties t.
  save::adv.s_d.tatie_pic_data.insert_or_assign(chara_name, std::move(t));
}

// The row is found by the title without "立ち絵", its cuts fill args, and then its handler runs.
// Names must match completely, which keeps "反転" and "反転解除" apart whatever their order in the
// table. A title without a row does nothing.
void play_text_data::chara_pic_syori(const std::string& title, const std::string& data_str_moto,
                                     const std::string& data_str,
                                     play_text_com::one_hensu_data& one_hensu,
                                     const std::string& main_txt_str) {
  std::string sub_title = title;
  str::tikan_true(sub_title, "立ち絵", "");
  const auto& table = sub_commands();
  auto row = std::find_if(table.begin(), table.end(),
                          [&](const sub_command& c) { return c.name == sub_title; });
  if (row == table.end()) return;

  args a{*this, one_hensu, data_str_moto, main_txt_str, {}, {}, {}, {}, {}, 0, false};
  a.A = str::kiridasi.front_true(data_str, "＿", 0);
  // The marker is noted and removed before any cutting; otherwise it would become part of a name,
  // a value or a position.
  a.keep = str::check(a.A, keep_marker);
  str::tikan_true(a.A, keep_marker, "");
  a.name = apply_cuts(a.A, row->name_cuts);
  // The name is resolved only after its cuts, as the lookup needs the bare word. "反転" is resolved
  // only with "＠"; without it the text is used as written, as a name or a position number.
  if (row->resolved == resolve::yes ||
      (row->resolved == resolve::with_at && str::check(a.A, "＠"))) {
    a.name = chara_name_GET_manTXT(main_txt_str, a.name);
  }
  a.value = apply_cuts(a.A, row->value_cuts);
  a.position = apply_cuts(a.A, row->position_cuts);
  // The type lies between "＆" and a following "＠", or runs to the end of A. Without "＆" it stays
  // empty.
  if (row->takes_type && str::check(a.A, "＆")) {
    a.type = apply_cuts(a.A, {after("＆", empty), before("＠", whole)});
  }
  // The number stands after its sign: "秒0.5" is half a second. It is read for every sub-command,
  // but only handlers and rows with an effect make use of it.
  a.sec = str::str_flo(apply_cuts(a.A, {after("秒", empty)}));

  bool found = row->run(a);
  if (found && row->effect) {
    // The new time is weighed against the one already there instead of simply replacing it, as
    // several commands of a block can each run an effect. Both steps are skipped when the handler
    // found no record.
    one_hensu.effect_sec = sub::takaihou(one_hensu.effect_sec, a.sec);
    wait::time_count(a.sec, efect_wait_str_name);
  }
}

}  // namespace grotto
