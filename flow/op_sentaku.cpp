#include "flow/op_sentaku.hpp"

#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/meido_kogoto.hpp"
#include "flow/screen_box.hpp"
#include "flow/title.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"

namespace grotto {

platform::Task<void> op_sentaku::start_main() {
  // 1. The save folder.
  save::ch_save_folder();
  // 2. The maid's remarks.
  meido_kogoto::get_itiran();
  // 3. The developer entry, which completes at once.
  if (hooks.test_main) co_await hooks.test_main();
  // 4. The black backing picture.
  ura_pic_print();
  // 5.
  co_await wait::f();
  // 6. The title, pass after pass; a pass ends only by a failure, which is not caught here.
  for (;;) co_await title_gamen();
}

platform::Task<void> op_sentaku::title_gamen() {
  co_await wait::f();
  title t;
  co_await t.main();
}

void op_sentaku::ura_pic_print() {
  // Twice the screen, under every other picture.
  flow_detail::screen_box(ura_pic_name, 640, 360, 2560, 1440, -100, 0, 0, 0);
}

op_sentaku::senn_naiyou op_sentaku::naiyou() {
  return senn_naiyou{};
}

op_sentaku::senn_naiyou op_sentaku::naiyou(const std::string& kettei, const std::string& hyouzi,
                                           const std::string& setumei,
                                           const std::string& purint_type, int syoki_flag) {
  senn_naiyou n;
  n.kettei = kettei;
  n.hyouzi = hyouzi;
  n.setumei = setumei;
  n.purint_type = purint_type;
  n.syoki_flag = syoki_flag;
  return n;
}

void op_sentaku::pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                                const std::string& sentaku_pic_name_kiso) {
  // 1. The target's top-left corner and size on screen.
  const pic_get get;
  const platform::Vec3 top_left = get.zahyou(taget_pic_name, 1, 0, 0, 0, 1);
  const platform::Vec2 size = get.size(taget_pic_name, 0, 1);
  // 2.
  cursor_pic_name_one = sentaku_pic_name_kiso + "_カーソル_左上";
  picture::pic_cursor(cursor_pic_name_one, 0, layer_no);
  // 3.
  pic::pivot(cursor_pic_name_one, 1);
  pic::idou(cursor_pic_name_one, top_left.x, top_left.y, 0, 0, 0);
  pic::size(cursor_pic_name_one, size.x, size.y, 0, 0);
  pic::alpha(cursor_pic_name_one, 200, 0, 0, 0);
  pic_move::cursor_idle(cursor_pic_name_one, 0);
}

void op_sentaku::title_end(float ensyutu_sec) {
  pic::alpha(all_pic_name_list, 0, ensyutu_sec, 0, 0);
  pic::del(all_pic_name_list, ensyutu_sec);
  pic::del(curso_pic_name_list);
}

}  // namespace grotto
