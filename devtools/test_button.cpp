/*
 * Logs the titles of the running and then the reserved processes of one named picture; both clicks
 * start the same routine on the component's own host, and the routine only reads the shared
 * picture list.
 */
#include "devtools/test_button.hpp"

#include "core/d.hpp"
#include "picture/picture.hpp"

namespace grotto {

void test_button::OnClick() {
  host_.start(test_button_IETEST());
}

void test_button::strt_oncli() {
  host_.start(test_button_IETEST());
}

platform::Routine test_button::test_button_IETEST() {
  d::b("すたーと", 0);
  d::b("残り処理チェック", 0);
  const picture::pic_cach* pic = picture::pic_cach_list.find("aararara");
  if (!pic || !pic->data) co_return;
  for (const auto& [title, run] : pic->data->syori) d::b(title, 0);
  d::b("予約チェック", 0);
  for (const auto& [title, none] : pic->data->syori_yoyaku) d::b(title, 0);
}

}  // namespace grotto
