// Players: the table, file lookup, creation, deletion, pausing and positions.
#include "sound/sound.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound_links.hpp"

namespace grotto::sound {
namespace {

using namespace links;

const std::string kBgmName = "BGMプレイヤー";
const std::string kSeName = "基本効果音";
const std::string kVoiceName = "基本音声";

sound_cach* find(const std::string& name) {
  return name.empty() ? nullptr : sound_cach_list.find(name);
}

// The operations where an empty name means the music channel.
std::string music_name(const std::string& name) {
  return name.empty() ? kBgmName : name;
}

std::string cut_extension(const std::string& path) {
  return str::check(path, ".") ? str::kiridasi.front(path, ".", 0, 0) : path;
}

// Steps 2 and 3 of path resolution: the kind's folder, then the sound root, in front.
std::string place(const std::string& path, const std::string& folder) {
  std::string p = path;
  if (!str::check(p, "/")) p = folder + p;
  if (!str::front(p, sound_floder_main_path)) p = sound_floder_main_path + p;
  return p;
}

struct resolved {
  std::string path;
  platform::AudioClipPtr clip;
};

// All four steps: cut the extension, place, then the clip (cached, else from the assets).
resolved resolve(const std::string& path, const std::string& folder) {
  const std::string p = place(cut_extension(path), folder);
  platform::AudioClipPtr clip = platform::audio().find_clip(p);
  if (!clip) {
    if (auto a = asseting::load(p))
      clip = platform::audio().decode_clip(p, std::as_bytes(std::span(a->bytes)));
  }
  if (!clip) {
    d::b("サウンドファイルがないよ;「" + p + "」", 1);
    return {};
  }
  return {p, clip};
}

// One-shot players that have ended but are still listed: their end watch was stopped (a soft
// reset stops every routine). The watch would have deleted them; this does it late.
void drop_ended_one_shots() {
  for (const std::string& name : sound_cach_list.keys()) {
    const sound_cach* rec = find(name);
    if (rec && !rec->delete_times.empty() && !rec->audio.is_playing()) {
      del_syori(name, rec->delete_times);
    }
  }
}

// Makes the player record (replacing a player of that name at once) and gives its source the
// level of its kind through the one level computation.
void create_player(const std::string& name, const resolved& r, int type, int roop_flag,
                   float DB_volume_par) {
  drop_ended_one_shots();
  del(name, 0);
  sound_cach rec;
  rec.sound_name = name;
  rec.ID_name = name + g::get_NOW_time_ID();
  rec.sound_obj = platform::SoundObject::create(name);
  rec.audio = rec.sound_obj.source();
  rec.audio.set_clip(r.clip);
  rec.file_name = file_cont::GET_FILE_NAME(r.path);
  rec.file_path = r.path;
  rec.length = r.clip->length();
  rec.type = type;
  rec.volume = get_groval_vol(type);
  rec.volume_par = 1;
  rec.DB_volume_par = DB_volume_par;
  if (roop_flag == 1) {
    rec.audio.set_loop(true);
    rec.roop_flag = 1;
  }
  const float level = rec.volume;
  sound_cach_list[name] = std::move(rec);
  volume_ch(name, level, "-1");
}

void row_missing(const std::string& DBname) {
  d::b("音声再生ＤＢのデータがありません「" + DBname + "」");
}

// Starts a frame-step routine on the flow host.
void start(platform::Routine routine) {
  if (!g::main_mono) {
    d::b("サウンド: フローホストがありません", 1);
    return;
  }
  g::main_mono->start(std::move(routine));
}

// A delayed effect starts only if the player is still the instance it was made as.
platform::Routine delayed_start(std::string name, std::string id, float delay_sec, int roop_flag) {
  co_await wait::ie_sec(delay_sec, 1);
  if (!chk(name, id)) co_return;
  find(name)->audio.play();
  if (roop_flag != 1) del_one(name);
}

platform::Routine delayed_del(std::string name, std::string id, std::string ticket,
                              float delay_time) {
  co_await wait::ie_sec(delay_time, 0);
  if (chk(name, id)) del_syori(name, ticket);
}

// Deletes the player once its source is no longer playing (ended, or paused).
platform::Routine end_watch(std::string name, std::string id, std::string ticket) {
  for (;;) {
    sound_cach* r = find(name);
    if (!r || r->ID_name != id || r->delete_times != ticket) co_return;
    if (!r->audio.is_playing()) {
      del_syori(name, ticket);
      co_return;
    }
    co_await platform::next_step;
  }
}

platform::Routine pause_after_fade(std::string name, std::string id, std::string tag,
                                   float feedout_sec) {
  co_await wait::ie_sec(feedout_sec, 1);
  sound_cach* r = find(name);
  if (r && r->ID_name == id && r->feed_puse_name == tag) {
    r->stop_flag = 1;
    r->audio.pause();
  }
}

// Destroys the object whenever the flow ends: after its waits, or when they are cancelled.
struct destroy_at_end {
  platform::SoundObject obj;
  ~destroy_at_end() { obj.destroy(); }
};

}  // namespace

// ---- effects and voices ----

std::string se_saisei(const std::string& path, const std::string& sound_name, int roop_flag,
                      float delay_sec, float DB_volume_par) {
  std::string name = sound_name.empty() ? kSeName : sound_name;
  try {
    const resolved r = resolve(path, se_floder_path);
    if (!r.clip) return "";
    // Unnamed effects sound side by side: at most ten tries for a free name, and the tenth is
    // used even if it is taken. A name the caller gives is a channel: its player is replaced.
    for (int i = 0; sound_name.empty() && i < 10 && chk(name); ++i)
      name = kSeName + " " + std::to_string(sub::ran(0, 99));
    create_player(name, r, 1, roop_flag, DB_volume_par);
    sound_cach* rec = find(name);
    if (delay_sec > 0) {
      start(delayed_start(name, rec->ID_name, delay_sec, roop_flag));
    } else {
      rec->audio.play();  // counts as playing at once, so del_one keeps it
      if (roop_flag == 0) del_one(name);
    }
  } catch (const std::exception& e) {
    d::b("音楽ファイルなし　ファイルパス：「" + path + "」 ", 1);
    d::b("(<color=red>" + std::string(e.what()) + "</color>) ");
  }
  return name;
}

std::string se(const std::string& DBname, const std::string& sound_name, int roop_flag,
               float delay_sec) {
  if (db::db_name_iti("se", DBname, 0) < 0) {
    row_missing(DBname);
    return "";
  }
  const std::string vol = db::data("se", DBname, "音量");
  const float factor = vol.empty() ? 1.f : str::str_flo(vol) / 100.f;
  const std::string name =
      se_saisei(db::data("se", DBname, "ファイル名"), sound_name, roop_flag, delay_sec, factor);
  if (!chk(name)) return name;
  const std::string pitch_cell = db::data("se", DBname, "ピッチ変更");
  float pitch = pitch_cell.empty() ? 1.f : str::str_flo(pitch_cell);
  const std::string random_cell = db::data("se", DBname, "ランダムピッチ");
  if (str::check(random_cell, "＿")) {
    const std::vector<std::string> offsets = str::hairetu(random_cell, "＿", 0, 0);
    pitch += str::str_flo(
        offsets[static_cast<std::size_t>(sub::ran(0, static_cast<int>(offsets.size()) - 1))]);
  }
  if (pitch != 1.f) pitch_ch(name, pitch, -11111);
  if (itizi_onryo_zero_flag == 1) volume_ch(name, 0, "-1");
  return name;
}

std::string se_path(const std::string& file_path, const std::string& sound_name, int roop_flag,
                    float delay_sec) {
  const std::string name = se_saisei(file_path, sound_name, roop_flag, delay_sec, 1);
  if (chk(name) && itizi_onryo_zero_flag == 1) volume_ch(name, 0, "-1");
  return name;
}

std::string voice_path_saisei(const std::string& path, const std::string& sound_name,
                              int roop_flag) {
  if (path.empty()) return "";
  const std::string name = sound_name.empty() ? kVoiceName : sound_name;
  try {
    const resolved r = resolve(path, voice_floder_path);
    if (!r.clip) return "";
    create_player(name, r, 2, roop_flag, 1);
    sound_cach* rec = find(name);
    rec->audio.play();
    if (roop_flag == 0) del(name, rec->length);
  } catch (const std::exception& e) {
    d::b("(SOUNDPATH:" + path + "\n<color=red>" + e.what() + "</color>) ", 1);
  }
  return name;
}

std::string voice_DB(const std::string& DBname, const std::string& sound_name, int roop_flag,
                     float) {
  if (db::db_name_iti("voice_DB", DBname, 0) < 0) {
    row_missing(DBname);
    return "";
  }
  return voice_path_saisei(db::data("voice_DB", DBname, "ファイル名"), sound_name, roop_flag);
}

// ---- music ----

std::string bgm(bgm_set set, const std::string& sound_name) {
  std::string file;
  if (set.file_path.empty()) {
    if (db::db_name_iti("bgm", set.DB_name, 0) < 0) {
      row_missing(set.DB_name);
      return "";
    }
    file = db::data("bgm", set.DB_name, "ファイル名");
    const std::string vol = db::data("bgm", set.DB_name, "音量");
    if (!vol.empty()) set.DB_volume_par = str::str_flo(vol) / 100.f;
  } else {
    file = set.file_path;
  }
  file = place(file, music_floder_path);
  const std::string name = music_name(sound_name);

  if (set.kyousei_bgm_flag != 0 || !chk_bgm_file_path(file, name)) {
    const std::string made = bgmdefolut(file, set, name);
    if (!chk(made)) return made;
    if (itizi_onryo_zero_flag == 1) {
      volume_ch(made, 0, "");
    } else if (set.feedin_sec > 0) {
      feedin(made, set.feedin_sec);
    } else {
      volume_ch(made, get_groval_vol(0), "");
    }
    return made;
  }

  // The same music is on the channel: it plays on from where it is. A new identity drops the
  // delayed deletion, pause and fades bound to the old one.
  find(name)->ID_name = name + g::get_NOW_time_ID();
  volume_ch(name, get_groval_vol(0), "-1");
  if (find(name)->stop_flag == 1) {
    stop(name, 1);
    if (set.feedin_sec > 0) {
      feedin(name, set.feedin_sec);
      set.kyousei_fedd_in = 0;
    }
  }
  if (set.kyousei_fedd_in == 1 && set.feedin_sec > 0) feedin(name, set.feedin_sec);
  return name;
}

std::string bgm(const std::string& DB_name, const std::string& sound_name, float feed_in,
                int roop_flag) {
  bgm_set set;
  set.DB_name = DB_name;
  set.feedin_sec = feed_in;
  set.roop_flag = roop_flag;
  return bgm(set, sound_name);
}

std::string bgmdefolut(const std::string& path, const bgm_set& set, const std::string& sound_name) {
  const std::string name = music_name(sound_name);
  try {
    const resolved r = resolve(path, music_floder_path);
    if (!r.clip) return "";
    create_player(name, r, 0, set.roop_flag, set.DB_volume_par);
    sound_cach* rec = find(name);
    rec->full_file_path = path;
    rec->audio.set_time(0);
    rec->audio.play();
    if (set.saisei_time > 0) {
      d::b("じょぞんたいむ:" + platform::number_text(set.saisei_time));
      time(name, set.saisei_time);
    }
  } catch (const std::exception& e) {
    d::b("(<color=red>" + std::string(e.what()) + "</color>) ", 1);
  }
  return name;
}

// ---- deletion ----

std::string del_timer() {
  // The millisecond within the hour repeats within one frame; the counter keeps tickets unique.
  static std::uint64_t counter = 0;
  return platform::number_text(picture::key_list_time()) + "_" + std::to_string(++counter);
}

void del(const std::string& sound_name, float delay_time) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  const std::string ticket = del_timer();
  rec->delete_times = ticket;
  if (delay_time > 0) {
    start(delayed_del(sound_name, rec->ID_name, ticket, delay_time));
  } else {
    del_syori(sound_name, ticket);
  }
}

void del(const std::vector<std::string>& sound_names, float delay_time) {
  for (const std::string& n : sound_names) del(n, delay_time);
}

void del_one(const std::string& sound_name) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  const std::string ticket = del_timer();
  rec->delete_times = ticket;
  start(end_watch(sound_name, rec->ID_name, ticket));
}

void del_one(const std::vector<std::string>& sound_names) {
  for (const std::string& n : sound_names) del_one(n);
}

void del_syori(const std::string& sound_name, const std::string& del_times) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  if (!del_times.empty() && del_times != rec->delete_times) return;
  volume_ch(sound_name, 0, "-1");
  platform::SoundObject obj = rec->sound_obj;
  sound_cach_list.erase(sound_name);
  uni_col::main(main_del_syori(obj));
}

platform::Task<void> main_del_syori(platform::SoundObject sound_obj) {
  // A soft reset cancels these waits; the object is destroyed then too, so its source is never
  // left behind.
  destroy_at_end guard{sound_obj};
  co_await wait::f();
  co_await wait::f();
}

// ---- pausing and positions ----

void stop(const std::string& sound_name, int saisei_flag) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  if (saisei_flag == 1) {
    rec->stop_flag = 0;
    rec->audio.resume();
  } else {
    rec->stop_flag = 1;
    rec->audio.pause();
  }
}

void bgm_stop(const std::string& sound_name, float feedout_sec) {
  const std::string name = music_name(sound_name);
  sound_cach* rec = find(name);
  if (!rec) return;
  if (feedout_sec > 0) {
    feedout(name, feedout_sec, picture::get_syori_check(""), 0);
    const std::string tag = picture::get_syori_check("一時停止");
    rec = find(name);
    rec->feed_puse_name = tag;
    start(pause_after_fade(name, rec->ID_name, tag, feedout_sec));
  } else {
    rec->stop_flag = 1;
    rec->audio.pause();
  }
}

void bgm_saisei(const std::string& sound_name, float feedin_sec) {
  const std::string name = music_name(sound_name);
  sound_cach* rec = find(name);
  if (!rec) return;
  rec->feed_puse_name.clear();
  rec->audio.resume();
  rec->stop_flag = 0;
  if (feedin_sec > 0) {
    feedin(name, feedin_sec);
  } else {
    volume_ch(name, get_groval_vol(rec->type), "");
  }
}

void time(const std::string& sound_name, float t) {
  sound_cach* rec = find(music_name(sound_name));
  if (!rec) return;
  float pos = std::min(t, rec->length - 0.001f);
  if (!(pos > 0)) pos = 0;
  rec->audio.set_time(pos);
}

float get_time(const std::string& sound_name) {
  const sound_cach* rec = find(music_name(sound_name));
  return rec ? rec->audio.time() : 0.f;
}

void loop(const std::string& sound_name, int loop_flag) {
  sound_cach* rec = find(music_name(sound_name));
  if (rec) rec->audio.set_loop(loop_flag == 1);
}

void pitch_ch(const std::string& sound_name, float pitch, float randum) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  if (randum != -11111) pitch = sub::ran(pitch, randum);
  // Music players keep their pitch.
  if (rec->type != 1 && rec->type != 2) return;
  rec->audio.set_pitch(pitch);
  rec->pitch = rec->audio.valid() ? rec->audio.pitch() : pitch;
}

// ---- queries and names ----

bool chk(const std::string& sound_obj_name) {
  return find(sound_obj_name) != nullptr;
}

bool chk(const std::string& sound_obj_name, const std::string& ID_name) {
  const sound_cach* rec = find(sound_obj_name);
  return rec && rec->ID_name == ID_name;
}

bool chk_bgm_file_path(const std::string& file_path, const std::string& sound_obj_name) {
  const sound_cach* rec = find(music_name(sound_obj_name));
  // Both sides without extension: a table cell "x.ogg" names the music stored as ".../x".
  return rec && cut_extension(file_path) == cut_extension(rec->file_path);
}

bool chk_bgm_file(const std::string& DB_name, const std::string& sound_obj_name) {
  if (db::db_name_iti("bgm", DB_name, 0) < 0) return false;
  return chk_bgm_file_path(place(db::data("bgm", DB_name, "ファイル名"), music_floder_path),
                           sound_obj_name);
}

std::string get_sound_name(const std::string& sound_name) {
  std::string name =
      sound_name.empty() ? "sound_" + platform::number_text(picture::key_list_time()) : sound_name;
  while (chk(name)) name += "_" + std::to_string(sub::ran(0, 199));
  return name;
}

}  // namespace grotto::sound
