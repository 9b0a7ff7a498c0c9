// Sound commands: music, effect loops and voice loops on numbered channels recorded in the
// restorable scene state, one-shot effects, the voice of a block's line, and idle voices: voice
// loops that fall silent (or quieter) while a line is spoken and come back after it.

#include <memory>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/save_adv.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data_haikei.hpp"
#include "sound/sound.hpp"

namespace grotto {

// Channel 0 has the bare name and others get a suffix: channel 3 of type 1 is "基本効果音_3". Start,
// volume, stop and end_sound each rebuild the name from channel and type, so a change here must
// hold for all of them.
std::string play_text_com::get_bgm_objname(int bgm_no, int type) {
  std::string name = type == 1 ? "基本効果音" : type == 2 ? "基本音声" : "BGMプレイヤー";
  if (bgm_no != 0) name += "_" + platform::number_text(bgm_no);
  return name;
}

namespace {

using namespace haikei_com;
using command = play_text_data::command;
using syori_body = play_text_data::syori_body;
using loops = platform::OrderedMap<int, c_temp::bgm_cls>;

// The suffix keeps a loop apart from the plain type 2 name: channel 0 loops as "基本音声_roop". stop
// and volume append the same suffix themselves and must stay in step with this.
std::string voice_roop_name(int channel) {
  return play_text_com::get_bgm_objname(channel, 2) + "_roop";
}

// The markers of a channel command's first argument: "＆" channel, then "＠" fade-in.
struct channel_arg {
  int channel = 0;
  std::string file;
  float fade = 0;
};

// "F＠2＆1" gives file F, fade 2 and channel 1. The file is cut at both signs, so their order does
// not matter to it; the default fade counts only when "＠" is absent.
channel_arg read_channel(const std::string& arg, float default_fade) {
  channel_arg out;
  out.channel = str::str_int(after(arg, "＆"));
  out.file = before(before(arg, "＆"), "＠");
  out.fade = str::check(arg, "＠") ? str::str_flo(after(arg, "＠")) : default_fade;
  return out;
}

// Starts a channel's record unless it plays that file already (false then).
bool start_record(loops& dic, int channel, const std::string& file, int idle_volume) {
  // The test is on the record, not on the sound itself. Repeating a command for the same file
  // changes nothing, not even its fade or volume, until a stop command erases the record or
  // another file takes the channel.
  if (const c_temp::bgm_cls* now = dic.find(channel); now && now->DB_name == file) return false;
  c_temp::bgm_cls& record = dic[channel];
  record.DB_name = file;
  record.volume = 100;
  record.idle_volume = idle_volume;
  return true;
}

// "a01" becomes "voice/a01", while an empty name stays empty. Loops pass through here before
// start_record compares names, so both spellings count as the same file.
std::string voice_path(std::string file) {
  if (!file.empty() && !file.starts_with("asset/") && !file.starts_with("voice/")) {
    file = "voice/" + file;
  }
  return file;
}

void bgm_com(play_text_data&, syori_body& body, const command& c) {
  std::string arg = hikisu1(c);
  float start = 0;
  // A positive number is taken as hundredths, so 25 starts at 0.25; 0 takes the time kept by
  // "BGM再生保存"; a negative one leaves the start at 0. Everything from the marker on is then cut
  // off, so the channel and fade have to be written before it.
  if (str::check(arg, "％再生")) {
    float p = str::str_flo(after(arg, "％再生"));
    if (p == 0) {
      start = body.one_hensu.hozon_BGM_byou;
      d::b("じょぞんたいむ　よびだし　", 0);
    } else if (p > 0) {
      start = p * 0.01f;
    }
    arg = before(arg, "％再生");
  }
  channel_arg a = read_channel(arg, 0.5f);
  // Music already recorded on the channel plays on without a restart, and a start position given
  // with it is ignored.
  if (!start_record(save::adv.s_d.BGM_name_dic, a.channel, a.file, 0)) return;
  sound::bgm_set request;
  request.DB_name = a.file;
  request.feedin_sec = a.fade;
  request.roop_flag = 1;
  request.saisei_time = start;
  sound::bgm(request, play_text_com::get_bgm_objname(a.channel, 0));
}

// The stop commands: fade out over the first argument's seconds, forget the channel.
void stop(loops& dic, int type, const command& c, int and_del) {
  std::string arg = hikisu1(c);
  int channel = str::str_int(after(arg, "＆"));
  std::string name = play_text_com::get_bgm_objname(channel, type);
  if (type == 2) name += "_roop";
  sound::feedout(name, str::str_flo(arg), "", and_del);
  // With the record gone, start_record accepts the same file again, and an idle voice still
  // waiting in idle_voice_ie finds nothing to bring back.
  dic.erase(channel);
}

// The volume commands: percent of the channel's normal level.
void volume(loops& dic, int type, const command& c) {
  std::string arg = hikisu1(c);
  int percent = str::str_int(arg);
  int channel = str::str_int(after(arg, "＆"));
  std::string name = play_text_com::get_bgm_objname(channel, type);
  if (type == 2) name += "_roop";
  sound::vlome_par_change_kobetu(name, percent);
  // The sound is changed even when the channel has no record. The recorded percentage is what an
  // idle voice returns to after a line and what its quieter level is computed from.
  if (c_temp::bgm_cls* record = dic.find(channel)) record->volume = percent;
}

void bgm_stop_com(play_text_data&, syori_body&, const command& c) {
  stop(save::adv.s_d.BGM_name_dic, 0, c, 0);
}
void bgm_volume_com(play_text_data&, syori_body&, const command& c) {
  volume(save::adv.s_d.BGM_name_dic, 0, c);
}

void bgm_hozon_com(play_text_data&, syori_body& body, const command&) {
  // Only the music on channel 0 is measured. The time is kept in the block's one_hensu, where a
  // later "％再生" with 0 reads it.
  body.one_hensu.hozon_BGM_byou = sound::get_time(play_text_com::get_bgm_objname(0, 0));
  d::b("じょぞんたいむ：" + platform::number_text(body.one_hensu.hozon_BGM_byou), 0);
}

void se_com(play_text_data&, syori_body&, const command& c) {
  std::string arg = hikisu1(c);
  int percent = 100;
  if (str::check(arg, "＠")) {
    percent = str::str_int(after(arg, "＠"));
    // A percentage below 1 counts as 100, so "＠0" does not mute the effect. Every one-shot effect
    // uses the same object name, and from 100 upwards no volume call is made.
    if (percent < 1) percent = 100;
  }
  sound::se(before(arg, "＠"), play_text::se_nomau_name, 0, 0);
  if (percent < 100) sound::vlome_par_change_kobetu(play_text::se_nomau_name, percent);
}

void se_roop_com(play_text_data&, syori_body&, const command& c) {
  channel_arg a = read_channel(hikisu1(c), 0);
  if (!start_record(save::adv.s_d.se_roop_dic, a.channel, a.file, 0)) return;
  std::string name = play_text_com::get_bgm_objname(a.channel, 1);
  sound::se(a.file, name, 1, 0);
  if (a.fade > 0) sound::feedin(name, a.fade);
}
void se_roop_volume_com(play_text_data&, syori_body&, const command& c) {
  volume(save::adv.s_d.se_roop_dic, 1, c);
}
void se_roop_end_com(play_text_data&, syori_body&, const command& c) {
  stop(save::adv.s_d.se_roop_dic, 1, c, 1);
}

void voice_roop_com(play_text_data&, syori_body&, const command& c) {
  std::string arg = hikisu1(c);
  // The idle value has three ranges: 0 is an ordinary loop, 1 to 100 is the percentage kept while
  // a line is spoken, and above 100 the loop is removed for the line and started again after it.
  int idle = 0;
  if (str::check(arg, "＜アイドル＞")) {
    str::tikan_true(arg, "＜アイドル＞", "");
    idle = 101;
  }
  if (str::check(arg, "＜アイドル音量")) {
    idle = str::str_int(after(arg, "＜アイドル音量"));
    // The marker is removed by pattern up to the nearest "＞", since its number varies.
    // "a01＜アイドル音量30＞＆2" gives idle 30 and leaves "a01＆2"; left in place, the marker would end up
    // in the file name.
    str::tikan(arg, "＜アイドル音量.*?＞", "");
  }
  channel_arg a = read_channel(arg, 0);
  a.file = voice_path(a.file);
  if (!start_record(save::adv.s_d.voice_roop_dic, a.channel, a.file, idle)) return;
  std::string name = voice_roop_name(a.channel);
  sound::voice_path_saisei(a.file, name, 1);
  if (a.fade > 0) sound::feedin(name, a.fade);
}
void voice_roop_volume_com(play_text_data&, syori_body&, const command& c) {
  volume(save::adv.s_d.voice_roop_dic, 2, c);
}
void voice_roop_end_com(play_text_data&, syori_body&, const command& c) {
  stop(save::adv.s_d.voice_roop_dic, 2, c, 1);
}

void onsei_com(play_text_data&, syori_body&, const command& c) {
  // Nothing is played here; the path is only stored in the scene state. A command without an
  // argument stores an empty path.
  save::adv.s_d.onsei_file = voice_path(hikisu1(c));
}

}  // namespace

void play_text_data::add_sound_commands(command_table& table) {
  table["BGM"].sync = bgm_com;
  table["BGMストップ"].sync = bgm_stop_com;
  table["BGM音量"].sync = bgm_volume_com;
  table["BGM再生保存"].sync = bgm_hozon_com;
  table["SE"].sync = se_com;
  table["SEループ"].sync = se_roop_com;
  table["SEループ音量"].sync = se_roop_volume_com;
  table["SEループ終了"].sync = se_roop_end_com;
  table["VOICEループ"].sync = voice_roop_com;
  table["VOICEループ音量"].sync = voice_roop_volume_com;
  table["VOICEループ終了"].sync = voice_roop_end_com;
  table["音声"].sync = onsei_com;
}

// Type 0 turns the idle voices down for onsei_nagasa seconds, each in its own task; any other type
// brings them back at once. The voices of one call share an id, and a newer call replaces it. If
// line one lasts 5 seconds and line two begins at 3, the first task wakes at 5, sees the other id
// and leaves the voice down.
void play_text_data::idle_voice(float onsei_nagasa, int type) {
  std::string id = g::get_NOW_time_ID();
  for (auto& [channel, record] : save::adv.s_d.voice_roop_dic) {
    if (record.idle_volume <= 0) continue;
    if (type == 0) {
      uni_col::main(idle_voice_ie(record, channel, id, onsei_nagasa, now_main_play));
      continue;
    }
    std::string name = voice_roop_name(channel);
    // A removed loop is started again only if it is not playing already, so a voice that was never
    // turned down does not begin anew.
    if (record.idle_volume > 100 && !sound::chk(name)) {
      sound::voice_path_saisei(record.DB_name, name, 1);
    } else if (record.idle_volume >= 1 && record.idle_volume <= 100) {
      sound::vlome_par_change_kobetu(name, record.volume);
    }
    // Clearing the id makes tasks still waiting give up when they wake.
    record.idle_ID_name.clear();
  }
}

platform::Task<void> play_text_data::idle_voice_ie(c_temp::bgm_cls voice_data, int se_NO,
                                                   std::string id_name, float onsei_nagasa,
                                                   play_text* player) {
  // The loop's live record is looked up again after the wait: the script may have stopped it.
  if (c_temp::bgm_cls* record = save::adv.s_d.voice_roop_dic.find(se_NO)) {
    record->idle_ID_name = id_name;
  }
  // The player is held only by its life token: a player gone meanwhile ends the scene's idles.
  std::weak_ptr<const int> life = player ? player->life : nullptr;
  // Copied before the wait: end_sound gives the player a new id, and the difference tells this
  // task that its scene's sounds have ended.
  std::string master_id = player ? player->mastr_VOIDE_IDLE_ID_name : std::string();
  std::string name = voice_roop_name(se_NO);

  if (voice_data.idle_volume > 100) {
    sound::del(name, 0);
  } else if (voice_data.idle_volume >= 1) {
    // The quieter level is a share of the loop's own volume: idle 40 at volume 50 plays at 20.
    sound::vlome_par_change_kobetu(name, voice_data.idle_volume * voice_data.volume / 100);
  } else {
    co_return;
  }

  co_await wait::s(onsei_nagasa, 0);

  if (player) {
    // The life token is tested first, because the raw player pointer may be read only while the
    // player still exists.
    if (life.expired() || player->mastr_VOIDE_IDLE_ID_name != master_id) co_return;
  }
  c_temp::bgm_cls* record = save::adv.s_d.voice_roop_dic.find(se_NO);
  if (!record || record->idle_ID_name != id_name) co_return;
  // From here the live record is used and not the copy, so a volume command given during the line
  // decides the level the voice returns to.
  if (record->idle_volume > 100) {
    sound::voice_path_saisei(record->DB_name, name, 1);
    sound::feedin(name, 0.25f);
  } else if (record->idle_volume >= 1) {
    sound::vlome_par_change_kobetu(name, record->volume);
  }
}

// Names are collected from the three channel records plus the two objects for one-shot effects and
// spoken lines. The records themselves stay in the scene state.
void play_text::end_sound(float feed_out_sec) {
  std::vector<std::string> names;
  for (const auto& [channel, record] : save::adv.s_d.BGM_name_dic) {
    names.push_back(play_text_com::get_bgm_objname(channel, 0));
  }
  for (const auto& [channel, record] : save::adv.s_d.se_roop_dic) {
    names.push_back(play_text_com::get_bgm_objname(channel, 1));
  }
  for (const auto& [channel, record] : save::adv.s_d.voice_roop_dic) {
    names.push_back(voice_roop_name(channel));
  }
  names.push_back(se_nomau_name);
  names.push_back(voice_nomau_name);
  for (const std::string& name : names) {
    sound::feedout(name, feed_out_sec, "", 0);
    // The deletion is given a slightly longer time than the fade: 2.1 for a fade of 2 seconds.
    sound::del(name, feed_out_sec + 0.1f);
  }
  // Pending idle voices of this scene come back no more.
  mastr_VOIDE_IDLE_ID_name = g::get_NOW_time_ID();
}

}  // namespace grotto
