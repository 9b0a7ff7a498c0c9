/*
 * Turns the scene state in s_d into the text of one scenario slot and reads its background list
 * back. save_syori joins the entries; loop_list, haikei_list and tatie_text build the nested lists
 * inside three kinds of them. Standing characters are stored mostly as "＄" command lines that
 * redraw them, so the order of those lines matters as much as their content. save_syori only
 * returns the slot text, yet it writes the read marks to their own file on the way. The stack
 * helpers work on the list they are given, not on s_d.
 */
#include "data/save_adv.hpp"

#include <string_view>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/play_text_com_layout.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/split_text.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {
namespace {

using platform::number_text;
using tatie_pic = save_adv::hozon_data::tatie_pic;

std::string vec_text(const platform::Vec2& v) {
  return number_text(v.x) + "_" + number_text(v.y);
}

// Exact comparison is enough here: it only tells untouched defaults, which are whole numbers, from
// values that were set.
bool same(const platform::Vec2& a, float x, float y) {
  return a.x == x && a.y == y;
}

// "＆＆" + channel + "_" + name + "_VOL" + volume for each loop, and "_idle:" + the idle volume
// of a voice loop that has one.
std::string loop_list(const platform::OrderedMap<int, c_temp::bgm_cls>& loops, bool idle) {
  // Channel 2 playing "rain" at volume 1 with idle volume 3 gives "＆＆2_rain_VOL1_idle:3"; with
  // idle false, or an idle volume of 0, it ends after "VOL1".
  std::string out;
  for (const auto& [channel, loop] : loops) {
    out += "＆＆" + number_text(channel) + "_" + loop.DB_name + "_VOL" + number_text(loop.volume);
    if (idle && loop.idle_volume != 0) out += "_idle:" + number_text(loop.idle_volume);
  }
  return out;
}

// Background slots. Each value is escaped (sub::data_taihi) so that a drawn text holding "＆",
// "＠" or "＠＠" cannot break the list; get_title_and_data restores it.
std::string haikei_list(const FreePlaceMap<int, save_adv::hozon_data::haikei_pic>& slots) {
  // The list is escaped again as a whole by data_one_string, so a reader undoes two layers: one
  // when the entry is taken out of the slot, one per value in get_title_and_data.
  auto piece = [](const std::string& title, std::string value) {
    sub::data_taihi(value);
    return save_adv::make_title_and_data(title, value);
  };
  std::string out;
  for (const auto& [n, h] : slots) {
    out += "＠＠" + number_text(n);
    // Type 0, a plain image, writes neither type nor curtain field; a reader using get_kekka_dic
    // gets "" for both and has to take that as 0.
    if (h.haikei_type != 0) {
      out += piece("背景タイプ", number_text(h.haikei_type));
      out += piece("暗幕フラグ", h.anmaku_flag >= 1 ? "1" : "0");
    }
    out += piece("ピクチャpasu", h.haikei_full_path);
    out += piece("ピボット", number_text(h.pivot));
    // Pairs share one field: x 10 and y 20 are written as "10％20" before escaping.
    out += piece("座標", number_text(h.x) + "％" + number_text(h.y));
    out += piece("サイズ", number_text(h.size_x) + "％" + number_text(h.size_y));
    out += piece("透明度", number_text(h.alpha));
    out += piece("カラー", h.RGB);
  }
  d::b("はいけもじれつ：" + out);
  return out;
}

// The part line of a character built from numbered part pictures.
std::string part_line(const tatie_pic::parts_pic_data& part) {
  // Only settings that differ from the defaults of parts_pic_data are written. Part 3 with path
  // "a.png", shift (5, -2) and alfa 128 becomes "3＠a.png＆移動5_-2＆透明度128". The comparisons below
  // have to stay in step with those defaults, since a missing piece stands for the default.
  std::string line = number_text(part.Layer_NO) + "＠" + part.full_path;
  if (!same(part.zahyou_zurasi, 0, 0)) line += "＆移動" + vec_text(part.zahyou_zurasi);
  if (!same(part.Size_kobetu, 0, 0)) line += "＆サイズ" + vec_text(part.Size_kobetu);
  if (part.RGB_kobetu != "255_255_255") line += "＆カラー" + part.RGB_kobetu;
  if (part.alfa != 255) line += "＆透明度" + number_text(part.alfa);
  if (!part.Size_type_name.empty()) line += "＆サイズタイプ＿" + part.Size_type_name;
  if (!part.RGB_type_name.empty()) line += "＆カラータイプ＿" + part.RGB_type_name;
  if (!part.alfa_type_name.empty()) line += "＆透明度タイプ＿" + part.alfa_type_name;
  return line;
}

// One character: its head and the lines that redraw it, each line after "＆＆".
std::string tatie_text(const std::string& name, const tatie_pic& t) {
  std::string head;
  std::vector<std::string> lines;
  if (t.tatie_type == 1) {
    // Layer_NO 0 marks the body. Without one no display line is written, though the lines for
    // parts, motions and settings still are.
    const tatie_pic::parts_pic_data* body = nullptr;
    for (const auto& [no, part] : t.parts_dic) {
      if (part.Layer_NO == 0) body = &part;  // the last body part counts
    }
    // Characters sharing a position must not delete each other while they are redrawn.
    if (body) {
      lines.push_back("＄モーション表示＿" + name + "＠" + body->full_path + "＆" +
                      number_text(t.tati_iti) + "＜削除しない＞");
    }
    // The remaining parts come after the body's line, so that in reading order the character is
    // shown before it is changed.
    for (const auto& [no, part] : t.parts_dic) {
      if (part.Layer_NO != 0) {
        lines.push_back("＄立ち絵変更＿" + name + "＠" + part.full_path + "＆" +
                        number_text(part.Layer_NO));
      }
    }
    for (const std::string& item : t.motion_parts_DB_list) {
      lines.push_back("＄モーション追加＿" + name + "＠" + item);
    }
    if (!t.motion_last_hyouzyou.empty()) {
      lines.push_back("＄モーション表情＿" + name + "＠" + t.motion_last_hyouzyou);
    }
  } else {
    // A numbered-parts character has its name and position in the head and one part line per
    // picture; a composite one leaves the head empty and carries its position in the display line.
    head = name + "＿" + number_text(t.tati_iti);
    for (const auto& [no, part] : t.parts_dic) lines.push_back(part_line(part));
  }

  // From here both kinds of character are treated alike. Each setting gets a line only when it
  // differs from the default in tatie_pic, so changing a default there means changing the literal
  // here as well.
  if (!same(t.zahyou_zurasi, 0, 0)) {
    lines.push_back("＄立ち絵ズラシ＿" + name + "＠" + vec_text(t.zahyou_zurasi));
  }
  if (!same(t.main_size, 100, 100)) {
    lines.push_back("＄立ち絵サイズ＿" + name + "＠" + vec_text(t.main_size));
  }
  // Settings per type follow the one for the whole character and end in "＆" and the type: size
  // (120, 80) for type "A" gives "＠120_80＆A" after the name.
  for (const auto& [type, size] : t.Size_kobetu) {
    if (!same(size, 100, 100)) {
      lines.push_back("＄立ち絵サイズ＿" + name + "＠" + vec_text(size) + "＆" + type);
    }
  }
  if (t.RGB_ALL != "255_255_255") lines.push_back("＄立ち絵カラー＿" + name + "＠" + t.RGB_ALL);
  for (const auto& [type, colour] : t.RGB_kobetu) {
    if (colour == "255_255_255") continue;
    d::b("たてからーカラータイプ:" + name + ":: va" + colour + "type:" + type);
    lines.push_back("＄立ち絵カラー＿" + name + "＠" + colour + "＆" + type);
  }
  if (t.alfa_ALL != 255) {
    lines.push_back("＄立ち絵透明度＿" + name + "＠" + number_text(t.alfa_ALL));
  }
  for (const auto& [type, alfa] : t.alfa_kobetu) {
    if (alfa != 255) {
      lines.push_back("＄立ち絵透明度＿" + name + "＠" + number_text(alfa) + "＆" + type);
    }
  }
  // The flag is compared with that of the standing position, not with 0: a character facing the
  // way its position already implies needs no line, and one with flag 0 on a position with flag 1
  // does.
  if (t.hanten_flag != play_text_com::tatieno_idousaki_get(t.tati_iti).hanten_flag) {
    lines.push_back("＄立ち絵反転＿" + name);
  }
  if (t.layer_hosei_set != 0) {
    lines.push_back("＄立ち絵レイヤー＿" + name + "＠" + number_text(t.layer_hosei_set));
  }
  // The history is an optional and is tested before it is read. Its motions come last, after the
  // settings, and each is followed by a wait line, so two motions add four lines.
  if (t.tatie_type == 1 && t.motin_rireki_list) {
    for (const std::string& motion : *t.motin_rireki_list) {
      lines.push_back("＄モーション＿" + name + "＠" + motion + "＜スキップ＞");
      lines.push_back("＄ウェイト");
    }
  }

  // Characters are joined without any other separator, so "＆タチ＆" is what divides them. Name "A" at
  // position 2 starts "＆タチ＆A＿2＆＆", a composite character "＆タチ＆＆＆".
  std::string out = "＆タチ＆" + head;
  for (const std::string& line : lines) out += "＆＆" + line;
  return out;
}

}  // namespace

std::string save_adv::save_syori() {
  using save::data_one_string;
  // Frames are listed bottom first, each as "＆＆" file name "＄＄" read-mark title, so the order of
  // the call stack survives in the text.
  std::string files;
  for (const file_play_data& entry : s_d.file_iti_list) {
    if (!entry.now_data) continue;  // an entry whose frame is not stored yet names no block
    files += "＆＆" + entry.now_data->file_name + "＄＄" + entry.now_data->now_index_str;
  }
  std::string tatie;
  for (const auto& [name, t] : s_d.tatie_pic_data) tatie += tatie_text(name, t);
  d::b("立ち絵文字列：" + tatie);

  std::string text;
  text += data_one_string("ファイルリスト", files);
  text += save::adv_data.get_dic_save();
  text += data_one_string("セーブタイム", str::time("yy/MM/dd HH:mm:ss"));
  text += data_one_string("名前", s_d.name);
  text += data_one_string("文章", s_d.msg_text_main);
  text += data_one_string("音声", s_d.onsei_file);
  text += data_one_string("再生BGM", loop_list(s_d.BGM_name_dic, false));
  text += data_one_string("ループSE", loop_list(s_d.se_roop_dic, false));
  text += data_one_string("ループVOICE", loop_list(s_d.voice_roop_dic, true));
  text += data_one_string("会話ログ", hooks.log_save_str ? hooks.log_save_str() : std::string());
  text += data_one_string("背景フォルダ", s_d.haikei_folder);
  text += data_one_string("背景データ", haikei_list(s_d.haikei_pic_data));
  text += data_one_string("立ち絵データ", tatie);
  // This writes the read-mark file at once, before the caller has stored the slot. A failed write
  // throws from here, and then no slot text is returned.
  save_g::kidoku_save_syori();
  return text;
}

// Nothing is escaped here: data that may hold "＆" or "＠" has to be escaped by the caller, as
// haikei_list does.
std::string save_adv::make_title_and_data(const std::string& titile, const std::string& data) {
  return "＆" + titile + "＠" + data;
}

// An absent field and one stored empty look the same to the caller.
std::string save_adv::get_kekka_dic(
    const std::string& name, const platform::OrderedMap<std::string, std::string>& kekka_data) {
  const std::string* value = kekka_data.find(name);
  return value ? *value : std::string();
}

std::string save_adv::get_ID() {
  // The counter is raised before use, so the first ID ends in "_1" and the one after "_10000" in
  // "_0". IDs can repeat only when the counter comes round while g::now_datetime_str is unchanged.
  get_ID_rooping += 1;
  if (get_ID_rooping > 10000) get_ID_rooping = 0;
  return g::now_datetime_str + "_" + number_text(get_ID_rooping);
}

int save_adv::now_file_touroku(const std::string& SAVE_ID, std::vector<file_play_data>& file_list) {
  d::b("cout:" + number_text(static_cast<int>(file_list.size())));
  file_play_data entry;
  entry.SAVE_ID = SAVE_ID;
  // Only the top entry is compared. On a stack A, B, registering B replaces the top, drops its
  // frame and gives 1; registering A pushes a second A and gives 2.
  if (!file_list.empty() && file_list.back().SAVE_ID == SAVE_ID) {
    file_list.back() = std::move(entry);
    return static_cast<int>(file_list.size()) - 1;
  }
  file_list.push_back(std::move(entry));
  return static_cast<int>(file_list.size()) - 1;
}

void save_adv::now_file_del(const std::string& SAVE_ID, std::vector<file_play_data>& file_list) {
  // Removal can hit entries at any depth, so an index from now_file_touroku may no longer fit
  // afterwards.
  std::erase_if(file_list, [&](const file_play_data& e) { return e.SAVE_ID == SAVE_ID; });
}

platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::string>>
save_adv::get_title_and_data(const std::string& main_data) {
  platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::string>> out;
  auto slots = data_text::split(main_data, "＠＠");
  // Whatever stands before the first "＠＠" is skipped, so empty text or text without that mark
  // gives an empty map.
  if (slots.size() <= 1) return out;
  for (std::size_t i = 1; i < slots.size(); ++i) {
    auto parts = data_text::split(slots[i], "＆");
    // The slot number goes through an integer and back, so differently written forms of one number
    // share a key. The first slot of a number wins, as does the first field of a name below.
    std::string key = number_text(str::str_int(std::string(parts[0])));
    if (out.contains(key)) continue;
    platform::OrderedMap<std::string, std::string> fields;
    for (std::size_t p = 1; p < parts.size(); ++p) {
      auto name_value = data_text::split(parts[p], "＠");
      std::string name(name_value[0]);
      if (name.empty() || fields.contains(name)) continue;
      std::string value = name_value.size() > 1 ? std::string(name_value[1]) : std::string();
      // Restoring comes only after all three splits; done earlier, a separator inside a drawn text
      // would cut the value. "＠＠3＆ピボット＠5" ends up as slot "3" with "ピボット" set to "5".
      sub::taihi_modosi(value);
      fields[name] = std::move(value);
    }
    out[key] = std::move(fields);
  }
  return out;
}

std::string save_adv::save_file_name(int renban) {
  return "save" + number_text(renban) + ".saf";
}

std::string save_adv::save_full_path_name(int renban) {
  return "save_data/" + save_file_name(renban);
}

std::string save_adv::save_full_path_photo(int data_iti) {
  // Unlike save_full_path_name this includes the data root; number 7 gives
  // "save_data/photo/007.png" below it.
  return c_temp::loacl_address + "save_data/photo/" + str::ume(number_text(data_iti), "000", "0") +
         ".png";
}

}  // namespace grotto
