#pragma once

// Named sound players for music, effects and voices, with their levels and fades.
// A player is one entry of `sound_cach_list`; playing under a name that is in use replaces the
// player of that name. Delayed operations are frame-step routines on the flow host that act only
// while the player's `ID_name` (and their own ticket or tag) is still current.
//
// Layer: sound/ (grotto_sound, above picture/), the home of sound. Its other pieces:
// core/sound_master.hpp (the master levels the soft reset sets, below this layer),
// sound/sound_links.hpp (what it reads of the picture layer), input_ui/sound_test.hpp (the
// developer sound screen, which reads keys and draws).

#include <string>
#include <vector>

#include "core/sound_master.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::sound {

// One player.
struct sound_cach {
  std::string sound_name;
  std::string ID_name;              // player name + a fresh time ID
  platform::SoundObject sound_obj;  // the object named after the player
  platform::AudioSource audio;      // its source
  int roop_flag = 0;
  std::string file_name;
  std::string file_path;                               // resolved asset path, without extension
  std::string full_file_path;                          // music only: the path as the caller gave it
  std::string delete_times;                            // ticket of the latest deletion request
  std::vector<platform::AudioSource> roop_audio_list;  // not used
  int type = 0;                                        // 0 music, 1 effect, 2 voice
  float volume = 0;
  float volume_par = 1;
  float DB_volume_par = 1;
  float length = 0;  // seconds
  float pitch = 1;
  std::string feed_puse_name;  // tag of a pause waiting for a fade-out to end
  std::string feed_NO;         // tag of the fade driving the level
  int stop_flag = 0;           // 1 while paused
};

// A music request.
struct bgm_set {
  std::string DB_name;
  int roop_flag = 1;
  float feedin_sec = 0.5f;
  int kyousei_fedd_in = 0;
  float saisei_time = 0;
  int kyousei_bgm_flag = 0;
  std::string file_path;
  float DB_volume_par = 1;
};

inline platform::AudioSource test_g_souce;        // not used
inline platform::AudioSource test_g_souce_delay;  // not used
inline double roop_start_time = 0;                // not used
inline int itizi_onryo_zero_flag = 0;             // 1 while all sound is muted
inline const std::string sound_floder_main_path = "asset/sound/";
inline const std::string music_floder_path = "music/";
inline const std::string se_floder_path = "se/";
inline const std::string voice_floder_path = "voice/";
// master_BGM, master_SE, master_VOICE and master_feed_id_dic: core/sound_master.hpp.
inline platform::OrderedMap<std::string, sound_cach> sound_cach_list;

//---------------------------------------------------------------------------------------------
// [SECTION] channels
//---------------------------------------------------------------------------------------------

std::string se(const std::string& DBname, const std::string& sound_name = "", int roop_flag = 0,
               float delay_sec = 0);
std::string se_path(const std::string& file_path, const std::string& sound_name = "",
                    int roop_flag = 0, float delay_sec = 0);
std::string se_saisei(const std::string& path, const std::string& sound_name, int roop_flag,
                      float delay_sec, float DB_volume_par);
// `delay_sec` is not used.
std::string voice_DB(const std::string& DBname, const std::string& sound_name = "",
                     int roop_flag = 0, float delay_sec = 0);
std::string voice_path_saisei(const std::string& path, const std::string& sound_name = "",
                              int roop_flag = 0);
std::string bgm(bgm_set set, const std::string& sound_name = "");
std::string bgm(const std::string& DB_name, const std::string& sound_name, float feed_in,
                int roop_flag);
std::string bgmdefolut(const std::string& path, const bgm_set& set,
                       const std::string& sound_name = "");

void del(const std::string& sound_name, float delay_time = 0);
void del(const std::vector<std::string>& sound_names, float delay_time = 0);
void del_one(const std::string& sound_name);
void del_one(const std::vector<std::string>& sound_names);
void del_syori(const std::string& sound_name, const std::string& del_times);
// Destroys the object two frames later (also when the wait is cancelled by a soft reset).
platform::Task<void> main_del_syori(platform::SoundObject sound_obj);
std::string del_timer();

void stop(const std::string& sound_name, int saisei_flag);
void bgm_stop(const std::string& sound_name, float feedout_sec = 0);
void bgm_saisei(const std::string& sound_name, float feedin_sec = 0);
void time(const std::string& sound_name, float time);
float get_time(const std::string& sound_name);
void loop(const std::string& sound_name, int loop_flag);
void pitch_ch(const std::string& sound_name, float pitch, float randum = -11111);

bool chk(const std::string& sound_obj_name);
bool chk(const std::string& sound_obj_name, const std::string& ID_name);
bool chk_bgm_file_path(const std::string& file_path, const std::string& sound_obj_name);
bool chk_bgm_file(const std::string& DB_name, const std::string& sound_obj_name);
std::string get_sound_name(const std::string& sound_name);

//---------------------------------------------------------------------------------------------
// [SECTION] volumes and fades
//---------------------------------------------------------------------------------------------

float get_groval_vol(int type);
void volume_ch(const std::string& sound_name, float volume, const std::string& feed_no);
void volume_ch_all(float volume, int type);
void vlome_par_change_kobetu(const std::string& sound_name, int par);
void master_volume_ch(int type, float volme, const std::string& feed_no);
void master_feed(int type, float volume, float time);
// The frame-step routine of a master fade.
platform::Routine master_feed_ie(int type, float end_volume, float time, std::string feed_no);
void all_sound_zero();
void all_sound_zero_kaizyo();
void feedin(const std::string& sound_name, float time);
void feedout(const std::string& sound_name, float time, const std::string& feed_NO = "",
             int AND_DEL = 0);
// The frame-step routine of a player fade (`feed_type` 1 out, any other value in).
platform::Routine feed_volume(std::string sound_name, float time, float vol, int feed_type,
                              std::string feed_NO);
bool feed_volume_check(const std::string& sound_name, const std::string& ID_name,
                       const std::string& feed_NO);

}  // namespace grotto::sound
