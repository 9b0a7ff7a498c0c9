// The motion player: one frame-step routine per start, page after page, with loops, start and
// goal points and skip mode.

#include "core/str.hpp"
#include "core/sub.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_chara_detail.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::chara_mo {

namespace {

using page_t = cls_temp::motion_DB_data_page;

void stop_moves(cls_temp::motion_syori_data& syori_data) {
  // The handles stay in the table after the stop; a later move under the same key overwrites them.
  for (const auto& [key, move] : syori_data.idou_syori)
    pic::stop_syori(move.pic_name, move.syori_data);
}

// Steps c to f of a page: bulk resets, body mode, temporary pictures and layers, animation
// entries and pattern commands.
void apply_changes(const std::string& C, const page_t& page, const motion_state& syori_data) {
  // The bulk resets run before anything is added, so a page can clear the earlier temporary state
  // and bring its own pictures, layers and patterns in one go.
  if (page.tuika_gazou_ikkatu_del > 0) tuika_parts_del(C, "", -1);
  if (page.layer_henkou_ikkatu_del > 0) layer_henkou_del(C, "", -1);
  if (page.anime_ikkatu_del > 0) anime_ikkatu_defalt(C, 1);
  if (page.all_parts_cla > 0) all_parts_cla_syori(C);
  // Comes before the import below, because a mode change places standing images, and a temporary
  // image of the same part key has to replace the standing one.
  if (!page.sotai_mode_henkou.empty()) sotai_mode_chang(C, page.sotai_mode_henkou);

  if (!page.tuika_gazou_DEL_list.empty()) {
    for (const std::string& item : str::hairetu(page.tuika_gazou_DEL_list, "＆", 0, 0)) {
      if (item.empty()) continue;
      std::string parts_name = item;
      int parts_no = 0;
      // "腕_2" removes number 2 of "腕" only, while plain "腕" keeps number 0, which covers the part
      // and its numbered keys.
      if (str::check(item, "_")) {
        parts_name = str::kiridasi.front_true(item, "_");
        parts_no = str::str_int(str::kiridasi.back_true(item, "_", 1), 0);
      }
      tuika_parts_del(C, parts_name, parts_no);
    }
  }
  gazou_torikomi(C, page.tuika_gazou_list, 1, nullptr);
  layer_henkou(C, page.layer_henkou_list, 1);

  if (std::shared_ptr<picture::chara_cach> chara = chara_detail::find(C)) {
    for (const cls_temp::motion_DB_data_one_anime& anime : page.anime_set_list) {
      if (anime.parts_name.empty()) continue;
      const std::string key = parts_name_NO(anime.parts_name, anime.parts_no);
      // An existing entry receives the page's patterns in its temporary table, so its standing
      // patterns survive. This has to happen before the commands below, which may name a pattern
      // the page has just brought.
      if (cls_temp::motion_DB_data_one_anime* now = chara->parts_pic_anime.find(key)) {
        for (const auto& [meirei, pattern] : anime.pattern_data_dic_itizi)
          now->pattern_data_dic_itizi.insert_or_assign(meirei, pattern);
      } else {
        chara->parts_pic_anime.insert_or_assign(key, anime);
      }
    }
  }
  for (const auto& [key, meirei] : page.anime_meirei_dic) {
    // "停止" stops the pattern and leaves the cell that is showing, rather than going back to the
    // rest cell.
    if (meirei == "停止")
      parts_anime_defalt(C, key, 1);
    else
      anime_meirei_zikkou(C, key, meirei, syori_data);
  }
}

// Step g: the part moves of the page over T seconds. True when every part already stood where
// the page puts it.
bool move_parts(const std::string& C, const page_t& page, float T,
                cls_temp::motion_syori_data& syori_data) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(C);
  // With no character there is nothing to wait for, so the page adds no move time.
  if (!chara) return true;
  bool in_place = true;
  auto request = [&] {
    pic::set s;
    s.syori_sec = T;
    s.kasoku_OK_flag = syori_data.kasoku_OK_flag;
    s.kasoku_dic_titile = syori_data.kasoku_dic_titile;
    return s;
  };
  auto keep = [&](const std::string& key, const std::string& P, cls_temp::chk_pic_syori_data h) {
    h.pic_iD_name = picture::iD_name_get(P);
    syori_data.idou_syori.insert_or_assign(key, cls_temp::chk_pic_syori_data_AND_pic{h, P});
  };
  auto stop_kept = [&](const std::string& key) {
    // The old move has to be stopped before keep stores the new handle under the key, since the
    // old handle is lost then.
    if (const auto* old = syori_data.idou_syori.find(key))
      pic::stop_syori(old->pic_name, old->syori_data);
  };
  for (const cls_temp::motion_DB_data_one_parts& move : page.parts_list) {
    // Pieces that name no part of the character (marker names, empty pieces) are passed over.
    if (!chara->chara_parts_pic_data_dic.contains(move.bui_name)) continue;
    const std::string P = get_parts_pic_name(C, move.bui_name);
    const bool exists = pic::chk(P);
    if (move.rol_kyoka != 0 && exists) {
      // Compared with the angle before the move starts. The move is started even when the angle
      // already matches; the result only decides whether the page waits for it.
      if (pic::get.rol(P, 0).z != move.rol) in_place = false;
      pic::set s = request();
      s.rol = move.rol;
      // Turning and shifting use separate keys, so one part can do both at once and a new turn
      // does not stop a running shift.
      const std::string key = move.bui_name + "_回転";
      stop_kept(key);
      keep(key, P, pic::rol(P, s));
    }
    if ((move.X_kyoka != 0 || move.Y_kyoka != 0) && exists) {
      platform::Vec3 at = pic::get.zahyou(P, -1, 1, 0, 0, 1);
      if ((move.X_kyoka == 1 && at.x != move.x_zurasi) ||
          (move.Y_kyoka == 1 && at.y != move.y_zurasi))
        in_place = false;
      pic::set s = request();
      // An axis that is not set to 1 is held where it is now. From (5, 8) with only X allowed and
      // x_zurasi 20, the part goes to (20, 8).
      s.x = move.X_kyoka == 1 ? move.x_zurasi : at.x;
      s.y = move.Y_kyoka == 1 ? move.y_zurasi : at.y;
      const std::string key = move.bui_name + "_ズラシ";
      stop_kept(key);
      keep(key, P, pic::idou(P, s));
    }
    // A flag above 1 leaves the flip as it is. Flipping takes no time and does not count towards
    // in_place.
    if (move.hanten_flag <= 1) pic::hanten(P, move.hanten_flag, 1);
  }
  return in_place;
}

}  // namespace

// The arguments are taken by value because the routine is suspended between frames: its own copies
// of name and pages, and its share of the state, must outlive the caller's.
platform::Routine motion_ie(std::string oya_pic_name, cls_temp::motion_DB_data motin_data,
                            motion_state syori_data) {
  // Everything is looked up by name at each use: a deleted character ends the run at its next
  // check.
  const std::string C = oya_pic_name;
  const std::vector<page_t>& pages = motin_data.data;
  const int page_count = static_cast<int>(pages.size());
  int start_page = 0;
  int loop_page = -1;
  cls_temp::motion_syori_data& s = *syori_data;

  for (;;) {
    bool yielded = false;
    int start_index = -1;
    int goal_index = -1;
    // The search starts at start_page, so a later pass sees only markers from the loop page on. If
    // several pages carry the same marker, the last one counts.
    for (int p = start_page; p < page_count; ++p) {
      if (s.motion_point_STRAT != 0 && pages[p].motion_point == s.motion_point_STRAT)
        start_index = p;
      if (s.motion_point_GOAL != 0 && pages[p].motion_point == s.motion_point_GOAL) goal_index = p;
    }
    // The start point is required but absent: no page of this pass is applied, and the end flags
    // below are still set.
    if (s.motion_point_start_NO_FLAG == 1 && s.motion_point_STRAT != 0 && start_index < 0) break;

    bool ended = false;
    for (int i = start_page; i < page_count && chk_motion(syori_data, 0); ++i) {
      const page_t& page = pages[i];
      bool again = true;
      while (again) {
        again = false;
        // With the start on page 2, pages 0 to 2 are applied at once so that their changes add up,
        // and page 3 is the first to take time. Without a start the index is -1 and each page is
        // timed.
        const float T = i > start_index && s.SKIP_FLAG < 1 ? page.syori_sec : 0;
        const float W = i > start_index ? page.mati_sec : 0;
        if (page.roop_siten_FLAG > 0) {
          // A goal found in this pass cancels looping. The wait flag is raised already here
          // because a looping run may not reach its end, and whoever waits on the flag would be
          // held up.
          loop_page = goal_index >= 0 ? -1 : i;
          s.syori_wait_end_flag = 1;
        }
        apply_changes(C, page, syori_data);
        const bool in_place = move_parts(C, page, T, s);
        // For T 0.5 and W 0.2 the page lasts 0.7 if a part had to move, but only 0.2 if all stood
        // in place or NO_syori_wait is set.
        const float wait = W + (!in_place && page.NO_syori_wait == 0 ? T : 0);

        if (s.SKIP_FLAG > 0) {
          // This break leaves only the repeat loop. The remaining pages are still applied, without
          // suspending, up to the goal or the last page.
          ended = i == goal_index;
          break;
        }
        // Outside skip mode a goal placed before the start does not end the run, as it is not
        // tested for these pages.
        if (i < start_index) break;
        float waited = 0;
        while (waited < wait) {
          if (s.SKIP_FLAG > 0) {
            // Skip mode from outside: the page again at once, without time.
            stop_moves(s);
            // On the repeat T is 0 because the skip flag is set, so the parts go straight to their
            // targets and the branch above ends the page.
            again = true;
            break;
          }
          // Uses the same acceleration settings as the move requests, so waiting and movement keep
          // the same pace. A wait of 0.05 with steps of 0.02 takes three frames.
          waited += sub::deltaTime(s.kasoku_OK_flag, s.kasoku_dic_titile);
          if (!chk_motion(syori_data, 0)) {
            stop_moves(s);
            break;
          }
          co_await platform::next_step;
          yielded = true;
        }
        if (!again) ended = i == goal_index;
      }
      if (ended) break;
    }
    // Skip mode goes through the pages once and does not loop, so a looping motion comes to an end
    // too.
    if (ended || !chk_motion(syori_data, 0) || loop_page < 0 || s.SKIP_FLAG > 0) break;
    // A loop of pages without waits still costs one frame a pass.
    if (!yielded) co_await platform::next_step;
    start_page = loop_page;
  }
  // Reached by each way out of the outer loop, including a deleted character and an absent start
  // point, so code polling these flags is released.
  s.syori_wait_end_flag = 1;
  s.syori_kanzen_end_flag = 1;
}

}  // namespace grotto::chara_mo
