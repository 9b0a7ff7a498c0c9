#include "app/demos/battle_demo_screen.hpp"

#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "core/str.hpp"
#include "picture/chara_mo_motions.hpp"

namespace grotto::demos {

namespace {

// The drawing screen that plays "モーション" (name, position, start and end points) on the
// combatant's character, the executor waiting for it; every other command as the screen does.
class motion_screen : public battele_print {
 public:
  using battele_print::battele_print;

  platform::Task<void> ensyutu_syori(std::shared_ptr<battele_print_logzikkou_bunki> zikkou,
                                     cls::battele::ensyutu_data e) override {
    if (e.title != "モーション") {
      co_await battele_print_base::ensyutu_syori(zikkou, e);
      co_return;
    }
    const int iti = str::str_int(e.get_data("位置"));
    if (!bt || iti < 0 || static_cast<std::size_t>(iti) >= bt->chara_data_list.size()) co_return;
    const auto& c = bt->chara_data_list[static_cast<std::size_t>(iti)];
    if (!c || !c->chara_pic) co_return;
    zikkou->set_wait_data(chara_mo::motion(c->chara_pic->chara_pic_name, e.get_data("名前"), 0,
                                           kasoku_dic_titile, str::str_int(e.get_data("ポイント")),
                                           str::str_int(e.get_data("終点ポイント"))));
  }
};

}  // namespace

std::shared_ptr<battele> drawing_battle(int motions) {
  const auto made = battele_print_base::hooks.make;
  battele_print_base::hooks.make = [motions](const std::string& n, int l) {
    if (motions == 1)
      return std::static_pointer_cast<battele_print_base>(std::make_shared<motion_screen>(n, l));
    return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
  };
  auto bt = std::make_shared<battele>();
  battele_print_base::hooks.make = made;
  return bt;
}

}  // namespace grotto::demos
