// Deleting pictures with their descendants, stopping timed changes, removing reservations, and
// the checks on pictures, changes and reservations.

#include <algorithm>

#include "core/str.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "picture/timed_change_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::pic {

namespace {

namespace timed = picture::timed;

// Yields null for an empty name, an unlisted name and an entry without data, so callers may
// dereference e->data after testing the pointer alone.
const picture::pic_cach* entry(const std::string& pic_name) {
  if (pic_name.empty()) return nullptr;
  const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
  return e && e->data ? e : nullptr;
}

// The picture a handle names: by name and ID when it gives an ID, else by name.
const picture::pic_cach* entry_for(const std::string& pic_name, const handle& h) {
  const picture::pic_cach* e = entry(pic_name);
  // A handle with an ID that no longer fits gives null, so a request meant for an earlier picture
  // of the same name leaves its successor alone.
  return e && (h.pic_iD_name.empty() || e->ID_name == h.pic_iD_name) ? e : nullptr;
}

// The title pattern of a kind word and a slot (-1: any).
std::string title_pattern(const handle& h) {
  // Kind word "move" and slot 1 give "move_＄一時1_". The closing underscore keeps slot 1 from
  // matching slot 12. With neither set the pattern stays empty, which title_matches takes as every
  // title.
  std::string p;
  if (!h.syori_dic_titile_atama.empty()) p = h.syori_dic_titile_atama + "_";
  if (h.itizi_type != -1) p += "＄一時" + platform::number_text(h.itizi_type) + "_";
  return p;
}

bool title_matches(const std::string& title, const std::string& pattern, const handle& h) {
  if (pattern.empty()) return true;
  // A kind word is matched at the start; a slot alone anywhere in the title.
  return h.syori_dic_titile_atama.empty() ? str::check(title, pattern) : str::front(title, pattern);
}

// Appends each listed picture that exists and is not collected yet, then its descendants.
void collect(std::vector<std::string>& out, const std::string& name) {
  // The search stops a picture that was already gathered, perhaps as a descendant of an earlier
  // name, from being listed and expanded again.
  if (!chk(name) || std::find(out.begin(), out.end(), name) != out.end()) return;
  out.push_back(name);
  get.ko_list(name, &out);
}

}  // namespace

// ---- Deletion ----

void del(const names& pic_names, double delay_sec, int kasoku_OK_flag,
         const std::vector<std::string>& kasoku_dic_titile) {
  // The whole list is gathered before the first deletion, so descendants are looked up while their
  // parents still exist.
  std::vector<std::string> all;
  for (const std::string& name : pic_names) collect(all, name);
  del_syori(all, delay_sec, kasoku_OK_flag, kasoku_dic_titile);
}

void del(const name_ids& pic_names, double delay_sec, int kasoku_OK_flag,
         const std::vector<std::string>& kasoku_dic_titile) {
  std::vector<std::string> all;
  // An ID that does not match skips the picture together with its descendants; an empty ID accepts
  // whatever bears the name.
  for (const cls_temp::pic_name_id& n : pic_names)
    if (n.ID_name.empty() || chk(n.pic_name, n.ID_name)) collect(all, n.pic_name);
  del_syori(all, delay_sec, kasoku_OK_flag, kasoku_dic_titile);
}

void del(const std::string& pic_name, double delay_sec, int kasoku_OK_flag,
         const std::string& iD_name, const std::vector<std::string>& kasoku_dic_titile) {
  if (!iD_name.empty())
    del(name_ids{{pic_name, iD_name}}, delay_sec, kasoku_OK_flag, kasoku_dic_titile);
  else
    del(names{pic_name}, delay_sec, kasoku_OK_flag, kasoku_dic_titile);
}

void del(const std::string& pic_name, const std::string& iD_name, double delay_sec,
         int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile) {
  // An empty ID needs no branch here, since the name_ids form then goes by name alone.
  del(name_ids{{pic_name, iD_name}}, delay_sec, kasoku_OK_flag, kasoku_dic_titile);
}

void del_syori(const names& pic_names, double delay_sec, int kasoku_OK_flag,
               const std::vector<std::string>& kasoku_dic_titile) {
  // Compared as float: zero, negative and positive delays too small for a float (1e-50 becomes 0)
  // all delete within this call. Otherwise each picture gets its own waiting routine.
  const bool at_once = static_cast<float>(delay_sec) <= 0;
  for (const std::string& name : pic_names) {
    if (!chk(name)) continue;  // also one deleted earlier in the list
    if (at_once)
      picture::destroy_syori(name, picture::iD_name_get(name));
    else
      timed::start_routine(
          picture::del_deay_dic(name, delay_sec, kasoku_OK_flag, kasoku_dic_titile), "削除");
  }
}

// ---- Stopping ----

void stop_syori(const std::string& pic_name, handle data) {
  // The picture is looked up only after the wait, when stop_syori_ie calls back with the delay set
  // to 0. Without an ID, the stop therefore applies to whichever picture has the name by then.
  if (data.stop_delay_time > 0) {
    timed::start_routine(stop_syori_ie(pic_name, std::move(data)), "停止");
    return;
  }
  const picture::pic_cach* e = entry_for(pic_name, data);
  if (!e) return;
  auto& syori = e->data->syori;
  // An exact title takes precedence: kind word and slot are ignored, and the return comes before
  // the reservation step.
  if (!data.syori_title.empty()) {
    std::string* owner = syori.find(data.syori_title);
    // Stopping empties the owner but keeps the title in the table; chk_syori counts an empty owner
    // as not running. A given syori_name limits the stop to a change with that owner.
    if (owner && (data.syori_name.empty() || data.syori_name == *owner)) owner->clear();
    return;
  }
  const std::string pattern = title_pattern(data);
  // Matching titles are copied first, so the walk over the table only reads it; the owners are
  // changed in a second pass by lookup.
  std::vector<std::string> titles;
  for (const auto& [title, owner] : syori)
    if (title_matches(title, pattern, data)) titles.push_back(title);
  for (const std::string& title : titles) {
    std::string* owner = syori.find(title);
    if (owner && (data.syori_name.empty() || data.syori_name == *owner)) owner->clear();
  }
  // Drops all reservations of the picture, whatever syori_name says, because the reservation name
  // passed is empty. The entry's own ID is passed since the handle's may be empty, and
  // syori_yoyaku_del demands an exact match.
  if (data.stop_yoyaku_hukumu_YES_flag == 1)
    syori_yoyaku_del(pic_name, e->ID_name, "", 0, data.kasoku_OK_flag, data.kasoku_dic_titile);
}

void stop_syori(const std::string& pic_name, int yoyaku_hukumu_YES_flag,
                const std::string& syori_title, const std::string& syori_dic_titile_atama,
                float delay_time, const std::string& iD_name, int itizi_type,
                const std::string& syori_name, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile) {
  handle h;
  h.stop_yoyaku_hukumu_YES_flag = yoyaku_hukumu_YES_flag;
  h.syori_title = syori_title;
  h.syori_dic_titile_atama = syori_dic_titile_atama;
  h.stop_delay_time = delay_time;
  h.pic_iD_name = iD_name;
  h.itizi_type = itizi_type;
  h.syori_name = syori_name;
  h.kasoku_OK_flag = kasoku_OK_flag;
  h.kasoku_dic_titile = kasoku_dic_titile;
  stop_syori(pic_name, std::move(h));
}

void stop_syori(const names& pic_names, int yoyaku_hukumu_YES_flag, const std::string& syori_title,
                const std::string& syori_dic_titile_atama, float delay_time,
                const std::string& /*iD_name*/, int itizi_type, const std::string& syori_name,
                int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile) {
  // Pictures are matched by name alone, as an empty ID is passed on for each. With a positive
  // delay every name starts its own routine.
  for (const std::string& name : pic_names)
    stop_syori(name, yoyaku_hukumu_YES_flag, syori_title, syori_dic_titile_atama, delay_time, "",
               itizi_type, syori_name, kasoku_OK_flag, kasoku_dic_titile);
}

// Parameters are taken by value so that they live in the coroutine frame across the wait;
// references could dangle once the caller returns.
platform::Routine stop_syori_ie(std::string pic_name, handle data) {
  co_await wait::ie_sec(data.stop_delay_time, data.kasoku_OK_flag, data.kasoku_dic_titile);
  // Must be cleared before the call, or stop_syori would start another waiting routine instead of
  // stopping anything.
  data.stop_delay_time = 0;
  stop_syori(pic_name, std::move(data));
}

void syori_yoyaku_del(const std::string& pic_name, const std::string& id_name,
                      const std::string& yoyaku_name, float delay_time, int kasoku_OK_flag,
                      const std::vector<std::string>& kasoku_dic_titile) {
  if (delay_time > 0) {
    timed::start_routine(syori_yoyaku_del_ie(pic_name, id_name, yoyaku_name, delay_time,
                                             kasoku_OK_flag, kasoku_dic_titile),
                         "予約削除");
    return;
  }
  // The ID must be equal, so an empty id_name is no wildcard here, unlike in a handle. Passing
  // this check also means the lookup below finds an entry with data.
  if (!chk(pic_name, id_name)) return;
  auto& reservations = picture::pic_cach_list.find(pic_name)->data->syori_yoyaku;
  if (yoyaku_name.empty())
    reservations = {};
  else
    reservations.erase(yoyaku_name);
}

platform::Routine syori_yoyaku_del_ie(std::string pic_name, std::string id_name,
                                      std::string yoyaku_name, float delay_time, int kasoku_OK_flag,
                                      std::vector<std::string> kasoku_dic_titile) {
  co_await wait::ie_sec(delay_time, kasoku_OK_flag, kasoku_dic_titile);
  // The delay of 0 takes the immediate path. The ID is compared only now, so a picture remade
  // under the same name with another ID keeps its reservations.
  syori_yoyaku_del(pic_name, id_name, yoyaku_name, 0, kasoku_OK_flag, kasoku_dic_titile);
}

// ---- Checks ----

bool chk(const std::string& pic_name) {
  return entry(pic_name) != nullptr;
}

bool chk(const std::string& pic_name, const std::string& iD_name) {
  const picture::pic_cach* e = entry(pic_name);
  return e && e->ID_name == iD_name;
}

// Looks in the separate character table and tests only that the key is present, not what is stored
// under it.
bool chk_chara(const std::string& pic_name) {
  return !pic_name.empty() && picture::pic_Zchara_cach_list.contains(pic_name);
}

bool chk_syori(const std::string& pic_name, const handle& data) {
  const picture::pic_cach* e = entry_for(pic_name, data);
  if (!e) return false;
  const auto& syori = e->data->syori;
  if (!data.syori_title.empty()) {
    const std::string* owner = syori.find(data.syori_title);
    return owner && !data.syori_name.empty() && !owner->empty();
  }
  const std::string pattern = title_pattern(data);
  // One matching title with a non-empty owner is enough; stopped changes are passed over because
  // stop_syori left their owner empty.
  for (const auto& [title, owner] : syori)
    if (title_matches(title, pattern, data) && !owner.empty() &&
        (data.syori_name.empty() || data.syori_name == owner))
      return true;
  return false;
}

bool chk_yoyaku(const std::string& pic_name, const std::string& Id_name,
                const std::string& yoyaku_name) {
  // The order matters: chk must succeed before the result of find is dereferenced.
  return chk(pic_name, Id_name) &&
         picture::pic_cach_list.find(pic_name)->data->syori_yoyaku.contains(yoyaku_name);
}

// kekka is true when either a change is running or the reservation exists; the other two flags
// tell which. A missing picture returns the default result.
cls_temp::chk_syori_yoyaku_kekka chk_syori_and_yoyaku(const std::string& pic_name, handle& data) {
  cls_temp::chk_syori_yoyaku_kekka result;
  if (!chk(pic_name)) return result;
  if (chk_syori(pic_name, data)) result.kekka = result.zikkou_tyu = true;
  if (!data.syori_name.empty()) {
    // chk_yoyaku needs an exact ID, so an empty one is filled in from the current picture. The
    // handle is a reference, so the caller's copy keeps that ID and later calls with it are tied
    // to this instance.
    if (data.pic_iD_name.empty()) data.pic_iD_name = picture::iD_name_get(pic_name);
    if (chk_yoyaku(pic_name, data.pic_iD_name, data.syori_name))
      result.yoyaku_tyu = result.kekka = true;
  }
  return result;
}

}  // namespace grotto::pic
