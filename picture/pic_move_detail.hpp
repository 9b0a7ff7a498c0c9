#pragma once

// Pieces shared by the flows of the animation engine (not part of the library's interface): run
// keys and records, reservation, registration and the end of a run.

#include <string>

#include "picture/pic_move.hpp"

namespace grotto::pic_move::detail {

// Steps a run may issue without a frame passing before the loop guard ends it.
inline constexpr int roop_limit = 1000;

inline const std::string tag_idou = "＃idou_ouhuku＃";
inline const std::string tag_size = "＃size_ouhuku＃";
inline const std::string tag_flash = "＃flash_ouhuku＃";
inline const std::string tag_alpha = "＃alpha_ouhuku＃";
inline const std::string tag_rol = "＃rol_ouhuku＃";
inline const std::string tag_pattern = "＃pattern_ouhuku＃";

// pic::get_syori_title(type tag, 2, "").
std::string run_key(const std::string& type_tag);
// A fresh handle of that kind: run key, type tag and a new ID_str.
handle make_handle(const std::string& type_tag);
// The run record of one picture's flow: kind, key and ID_str of the handle, and kaisu.
handle make_run(const handle& h, int kaisu);

// The run is current on the picture (chk_syori_move with the loop limit).
bool current(const std::string& pic_name, const handle& run);

// Registers the run as reserved (name: run key + a process tag of the picture) and writes the
// reservation name into it.
void begin_reservation(const std::string& pic_name, const handle& run);
// After the reservation wait: false when the picture is gone (or re-created) or a stop removed
// the reservation; otherwise the reservation is dropped and true.
bool end_reservation(const std::string& pic_name, const std::string& iD_name, const handle& run);

// The first half of registration: stops the step of the entry under the run's key when it has
// one; true when the flow must then yield one frame before store().
bool stop_older(const std::string& pic_name, const std::string& iD_name, const handle& run);
// Stores the run under its key (replacing the older run).
void store(const std::string& pic_name, const handle& run);
// The run has played its passes: the entry under its key, while still this run's, gets an empty
// ID_str, so checks answer that it no longer runs.
void finish(const std::string& pic_name, const handle& run);

// Stops the timed change a run issued last (by its own process title and name).
void stop_step(const std::string& pic_name, const std::string& iD_name,
               const cls_temp::move_data& run);

}  // namespace grotto::pic_move::detail
