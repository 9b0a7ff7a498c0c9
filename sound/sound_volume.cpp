// Levels, master levels, the mute of all sound and fades.
#include <algorithm>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"
#include "sound/sound_links.hpp"

namespace grotto::sound {
namespace {

using namespace links;

// Levels below this are silence.
constexpr float kSilent = 0.00001f;

// Gives null for an empty name as well as for a name that is not listed, so callers test the
// result before using it.
sound_cach* find(const std::string& name) {
  return name.empty() ? nullptr : sound_cach_list.find(name);
}

// Types other than 1 and 2 fall back to the music level, the same grouping `of_kind` uses.
float master_of(int type) {
  if (type == 1) return master_SE;
  if (type == 2) return master_VOICE;
  return master_BGM;
}

// Kind 0 is music and every type that is neither effect nor voice.
bool of_kind(const sound_cach& rec, int kind) {
  if (rec.type == 1 || rec.type == 2) return rec.type == kind;
  return kind == 0;
}

// One key per type in `master_feed_id_dic`; the entry holds the tag of the master fade that
// currently owns that type.
std::string master_key(int type) {
  return "マスタフェード_" + std::to_string(type);
}

// Without a flow host the routine is dropped after the debug line, so the fade never takes a step
// and the levels stay as they are.
void start(platform::Routine routine) {
  if (!g::main_mono) {
    d::b("サウンド: フローホストがありません", 1);
    return;
  }
  g::main_mono->start(std::move(routine));
}

}  // namespace

float get_groval_vol(int type) {
  return str::str_flo(save::g.data(type == 2 ? "voice_DB" : type == 1 ? "se" : "bgm"));
}

// A negative `volume` means the saved level of the player's type. `feed_no` becomes the player's
// fade tag, which ends a fade running under another tag at its next check; "-1" leaves the tag
// alone.
void volume_ch(const std::string& sound_name, float volume, const std::string& feed_no) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  if (volume < 0) volume = get_groval_vol(rec->type);
  rec->audio.set_gain(volume * rec->volume_par * rec->DB_volume_par * master_of(rec->type));
  // The level is stored without the factors, so it can be applied again after a master change
  // without compounding. Level 0.8 with `volume_par` 0.5 and master 0.5 gives gain 0.2 but stores
  // 0.8.
  rec->volume = volume;
  if (feed_no != "-1") rec->feed_NO = feed_no;
}

void volume_ch_all(float volume, int type) {
  if (volume < 0) volume = get_groval_vol(type);
  for (const std::string& name : sound_cach_list.keys()) {
    const sound_cach* rec = find(name);
    if (!rec || !of_kind(*rec, type)) continue;
    // Music loses its fade; fades on effects and voices go on.
    const bool music = rec->type != 1 && rec->type != 2;
    volume_ch(name, volume, music ? "" : "-1");
  }
}

// `par` is a percentage: 50 gives a factor of 0.5. The level returns to the saved one, though a
// running fade keeps its tag and sets its own level again at its next step.
void vlome_par_change_kobetu(const std::string& sound_name, int par) {
  sound_cach* rec = find(sound_name);
  if (!rec) return;
  rec->volume_par = static_cast<float>(par) / 100.f;
  volume_ch(sound_name, get_groval_vol(rec->type), "-1");
}

void master_volume_ch(int type, float volme, const std::string& feed_no) {
  switch (type) {
    case 0:
      master_BGM = volme;
      break;
    case 1:
      master_SE = volme;
      break;
    case 2:
      master_VOICE = volme;
      break;
    default:
      d::b("マスタータイプエラー", 1);
      return;
  }
  const std::string key = master_key(type);
  // An empty `feed_no` marks a direct change, so clearing the tag stops a running master fade. The
  // fade itself passes its own tag and carries on.
  if (feed_no.empty() && master_feed_id_dic.contains(key)) master_feed_id_dic[key] = "";
  for (const std::string& name : sound_cach_list.keys()) {
    const sound_cach* rec = find(name);
    if (rec && of_kind(*rec, type)) volume_ch(name, rec->volume, "-1");
  }
}

void master_feed(int type, float volume, float time) {
  const std::string tag = picture::get_syori_check("");
  // The tag has to be recorded before the routine starts, since the routine quits when the
  // recorded tag is not its own. A later fade of the same type ends the earlier one this way.
  master_feed_id_dic[master_key(type)] = tag;
  start(master_feed_ie(type, volume, time, tag));
}

// The tag is taken by value because the routine outlives the call that started it.
platform::Routine master_feed_ie(int type, float end_volume, float time, std::string feed_no) {
  const std::string key = master_key(type);
  float t = 0;
  if (type < 0 || type > 2) co_return;
  const float start_volume = master_of(type);
  d::b("フェードスタート");
  for (;;) {
    const std::string* current = master_feed_id_dic.find(key);
    if (t > time || !current || *current != feed_no) co_return;
    t += g::flame_time;
    // A fade of 0 s goes straight to its end (t / 0 would give no number).
    const float p = time <= 0 ? 1.f : std::clamp(t / time, 0.f, 1.f);
    // Linear from the level at the start: from 1 to 0 over 1 s, t = 0.25 gives 0.75. The clamp on
    // `p` makes a step past the end land exactly on `end_volume`.
    const float m = start_volume + (end_volume - start_volume) * p;
    d::b("ヴォｒｙ－ム" + platform::number_text(m));
    master_volume_ch(type, m < kSilent ? 0.f : m, feed_no);
    co_await platform::next_step;
  }
}

void all_sound_zero() {
  itizi_onryo_zero_flag = 1;
  // This overwrites each stored level with 0 and clears the fade tags, so lifting the mute goes
  // back to the saved levels and not to those heard before.
  for (const std::string& name : sound_cach_list.keys()) volume_ch(name, 0, "");
}

void all_sound_zero_kaizyo() {
  itizi_onryo_zero_flag = 0;
  for (const std::string& name : sound_cach_list.keys()) {
    if (const sound_cach* rec = find(name)) volume_ch(name, get_groval_vol(rec->type), "");
  }
}

void feedin(const std::string& sound_name, float time) {
  const sound_cach* rec = find(sound_name);
  if (!rec) return;
  start(feed_volume(sound_name, time, get_groval_vol(rec->type), 0, ""));
}

void feedout(const std::string& sound_name, float time, const std::string& feed_NO, int AND_DEL) {
  const sound_cach* rec = find(sound_name);
  if (!rec) return;
  // Fades from the player's current stored level, so a fade-out begun during a fade-in does not
  // jump up first.
  start(feed_volume(sound_name, time, rec->volume, 1, feed_NO));
  if (AND_DEL == 1) {
    d::b("さくじょ！");
    // The extra 0.05 s lets the fade reach silence before the deletion is due.
    del(sound_name, time + 0.05f);
  }
}

platform::Routine feed_volume(std::string sound_name, float time, float vol, int feed_type,
                              std::string feed_NO) {
  sound_cach* rec = find(sound_name);
  if (!rec) co_return;
  const std::string tag = feed_NO.empty() ? picture::get_syori_check("") : feed_NO;
  // Taking over the tag ends any earlier fade of this player at its next check.
  rec->feed_NO = tag;
  const std::string id = rec->ID_name;
  float t = 0;
  for (;;) {
    // The player is looked up by name again at each step, because it may have been deleted or
    // replaced while the routine was suspended; a replacement has another `ID_name`.
    const bool current = feed_volume_check(sound_name, id, tag);
    if (t > time || !current) {
      // Sets the exact end level and clears the tag, but only while this fade still owns the
      // player.
      if (current) volume_ch(sound_name, feed_type == 1 ? 0.f : vol, "");
      co_return;
    }
    // Plain frame time: acceleration never shortens a fade. A fade of 0 s ends at once.
    t += g::flame_time;
    const float p = time <= 0 ? 1.f : std::min(t / time, 1.f);
    // Fading out from 0.8 over 2 s, t = 0.5 gives p = 0.25 and a level of 0.6.
    float level = feed_type == 1 ? vol * (1 - p) : vol * p;
    if (level < kSilent) level = 0;
    volume_ch(sound_name, level, tag);
    co_await platform::next_step;
  }
}

bool feed_volume_check(const std::string& sound_name, const std::string& ID_name,
                       const std::string& feed_NO) {
  const sound_cach* rec = find(sound_name);
  return rec && rec->ID_name == ID_name && rec->feed_NO == feed_NO;
}

}  // namespace grotto::sound
