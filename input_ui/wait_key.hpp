#pragma once

// The waits that keys cut short or end: a timed wait that a key cuts short, a timed wait that a
// key then ends, and the message-style key wait. They read keys through input waits (key_get),
// so they sit above the input core; the plain waits are in core/wait.hpp.

#include <string>
#include <vector>

#include "core/wait.hpp"

namespace grotto::wait {

// Waits speed-scaled seconds (kasoku_OK_flag and the titles as for wait::s), checked once per
// frame against a reading of the keys: "スキップ" ends it at once, "決定", "キャンセル" and a
// scroll after one more frame; "加速" and "超加速" only speed it up through sub::kasoku. With
// renda_OK_flag not 0 the acceleration and skip keys repeat while held. Each yield takes the
// g::tsk_con current then.
platform::Task<void> key(double wait_sec, int renda_OK_flag = 0, int kasoku_OK_flag = 1,
                         std::vector<std::string> kasoku_dic_titile = {});
// wait::s on `con` (g::tsk_con when absent, resolved once); then, unless an acceleration key is
// held (sub::kasoku not 1), waits for a key of map set 2 (left click "決定"). The key goes into
// key_end_push[get_key_title] (set to "" first) when the title is not empty.
platform::Task<void> key_end(double wait_sec, int kasoku_OK_flag = 1,
                             std::vector<std::string> kasoku_dic_titile = {},
                             Source con = std::nullopt, std::string get_key_title = "");
// The message wait: a timed phase of plain frame time that "決定", "キャンセル", "上", "下" or
// "スキップ" end, and then one more key; an acceleration key ("加速", and "超加速" counts as
// it) ends the whole wait. The last key goes into key_end_push[get_key_title] when the title is
// not empty. Each yield takes the g::tsk_con current then.
platform::Task<void> key_end22(double wait_sec, int renda_OK_flag = 0,
                               std::string get_key_title = "");

}  // namespace grotto::wait
