// The text windows demo, one after another: three lines in the message window at the stored text
// speed with name plates and voices (Z completes a line, then goes on; V hides and shows the
// window), the backlog of those lines (arrows and the wheel scroll, a click replays a voice, X
// closes it), a warning pop-up with its sound, a title frame round a title and a body (Z goes
// on), a standalone message with a name plate that the sub key (C) ends with its text, and the
// backlog once more. Each step is logged as "テキスト：" + what.
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/keikoku.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/pic_msg.hpp"
#include "input_ui/text_log.hpp"
#include "input_ui/wakuwaku.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto::demos {

namespace {

constexpr const char* stage_name = "text_stage";
const std::string frame_pics[] = {"text_demo_title", "text_demo_body"};

void log(const std::string& what) {
  d::b("テキスト：" + what);
}

void stage(const std::string& text) {
  picture::text_print(stage_name, text, 5);
  pic::idou(stage_name, 640, 690, 0, 0, 0);
  // The frame helps whoever writes the scripted input.
  log(text + " (frame " +
      platform::number_text(static_cast<long long>(platform::runtime().frame())) + ")");
}

struct line {
  std::string name;
  std::string text;
  std::string voice;
  float name_x;
};

// The text wait of a scene, reduced to its keys: decide completes the line, then goes on;
// "メッセージ消し" hides and shows the window.
platform::Task<void> read_line(msg* window, int number) {
  key_get key = key_get::key(0);
  key.hidari_click = "決定";
  key.no_wait_flag = 1;
  bool hidden = false;
  bool complete = false;
  const std::string which = "行" + platform::number_text(number);
  for (;;) {
    co_await wait::f();
    if (!complete && window->print_end_FLAG == 1) {
      complete = true;
      log(which + " 全文");
    }
    key.key_kekka.clear();
    co_await key.get();
    const std::string& r = key.key_kekka;
    if (str::check(r, "メッセージ消し")) {
      hidden = !hidden;
      window->itizi_taihi(hidden ? 0 : 1, 0.2f);
      log(which + (hidden ? " 隠す" : " 表示"));
    } else if (str::check(r, "決定") && !hidden) {
      if (window->print_end_FLAG == 0) {
        window->mozi_wait_sec = 0;
        log(which + " 決定で完了");
      } else {
        log(which + " 次へ");
        co_return;
      }
    }
  }
}

platform::Task<void> wait_for_decide() {
  key_get key = key_get::key(0);
  key.hidari_click = "決定";
  do co_await key.get();
  while (!str::check(key.key_kekka, "決定"));
  co_await wait::f();  // the next window reads keys from the next frame on
}

}  // namespace

platform::Task<void> text_demo() {
  // A soft reset starts the demo again: drop what an earlier run left.
  text_log::clear();
  pic::msg_del(1);
  for (const std::string& name : frame_pics) pic::del(name);

  msg window;
  window.pic_name_kiso = "テキストデモメッセ";
  window.kasoku_dic_titile = {"ADV加速"};
  const line lines[] = {
      {"アリサ", "洞窟の奥から、冷たい風が吹いてくる。\nこの先に何があるのかしら。", "text_1",
       -11111},
      {"長老", "気をつけて行きなされ。\n灯りを絶やしてはならんぞ。", "text_2", 900},
      {"旅人", "……俺も行こう。\n一人より二人のほうがいい。", "text_3", -11111},
  };
  stage("会話：Z で全文、もう一度 Z で次へ　V で隠す・戻す");
  for (int i = 0; i < 3; ++i) {
    const line& l = lines[i];
    window.one_naiyou = msg::naiyou();
    window.one_naiyou.name_x = l.name_x;
    window.print_name = l.name;
    window.print_msg = l.text;
    window.mozi_wait_sec = msg::get_mozi_sokudo();
    sound::voice_path_saisei(l.voice, "play_text_voice", 0);
    text_log::kakunou(l.text, l.name, l.voice);
    window.main();
    log("行" + platform::number_text(i + 1) + " " + msg::chara_print_name_GET(l.name));
    co_await read_line(&window, i + 1);
  }

  stage("ログ：矢印とホイールで送る　クリックで声　X で閉じる");
  co_await text_log::print(0);
  log("ログ 閉じる");
  window.end();

  stage("警告：キーで閉じる");
  co_await keikoku::kani_print("進み具合を書き残しました", 0, "警告", 1);
  log("警告 おわり");

  stage("枠：Z で次へ");
  picture::text_print(frame_pics[0], "洞窟の地図", 20, 0, 1);
  picture::text_print(frame_pics[1], "北の道は行き止まり。\n東の道は地底湖へ続く。", 20, 1, 0);
  wakuwaku::set frame;
  frame.layer_no_kiso = 19;
  frame.waku_pic_name = "text_demo_frame";
  frame.TITILE_pic_name_list = {frame_pics[0]};
  frame.DATA_pic_name_list = {frame_pics[1]};
  wakuwaku::ue_title_waku(frame);
  const platform::Vec2 size = pic::get.size(frame.waku_pic_name, 0, 1);
  pic::idou(frame.pic_name_list, 640 - size.x / 2, 360 + size.y / 2, 0, 0, 1);
  log("枠 " + platform::number_text(size.x) + " x " + platform::number_text(size.y));
  co_await wait_for_decide();
  pic::del(frame.pic_name_list);
  log("枠 おわり");

  stage("メッセージ：Z で全文　C で終わる");
  pic::msg_set request;
  request.name = "アリサ";
  request.sab_key_tokusyu_syryo = "デモ終了";
  co_await pic::msg("地底湖の水は、鏡のように静かだった。\n覗きこむと、知らない顔が映っている。",
                    request);
  log("メッセージ 結果 " + pic::msg_kaeriti);
  pic::msg_del(1);

  stage("ログ：もう一度");
  co_await text_log::print(0);
  log("ログ 閉じる");
  co_await hold_last_screen();
}

}  // namespace grotto::demos
