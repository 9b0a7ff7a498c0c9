#pragma once

// The developer sound screen of `sound`: plays a music row and shows its position while keys
// move it. It reads keys and draws texts, so it lives above the sound library, here.

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::sound {

// Plays the "bgm" row db_name (0.5 s fade-in, looping) and shows its position every frame as
// seconds with two decimals ("テストNOWTIME" and "テストNOWTIME22" at (60, 500)); "右" / "左" move
// it by 10 s, "上" / "下" by 1 s, "決定" / "サブキー" by 60 s; "キャンセル" pauses the music,
// deletes both texts and ends.
platform::Task<void> test(std::string db_name);
// sound::test over the fixed list of rows, one after another, each announced in the debug log.
platform::Task<void> test_list();

}  // namespace grotto::sound
