#include "battle/rules/battele_syori_if.hpp"

#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "picture/chara_cach.hpp"

namespace grotto {

int battele_syori_if::main(const cls::battele_syori_data& syori_data,
                           const cls::battele_syori_NAIYOU::ONE_syori& one_syori,
                           const sub::str_dic& hensu_dic) {
  // 1. The name: after the first "＆" (the whole text without one), before the next "＆" and
  // then before the first "＠".
  const std::string& moto = one_syori.moto_str;
  std::string name = str::kiridasi.back_true(moto, "＆");
  name = str::kiridasi.front_true(name, "＆");
  name = str::kiridasi.front_true(name, "＠");
  d::b("IF判定；「" + name + "」 もとSTR：" + moto);

  // 2. The last motion played is the variant of the named motion for the current variant.
  if (name == "ラストモーション") {
    const std::string motion_name =
        str::kiridasi.front_true(str::kiridasi.back_true(moto, "＠", 1), "＠");
    const int iti = syori_data.zibun_sentou_iti;
    if (!bt || iti < 0 || static_cast<std::size_t>(iti) >= bt->chara_data_list.size()) return 0;
    const cls::battele::chara& chara = *bt->chara_data_list[static_cast<std::size_t>(iti)];
    if (!chara.chara_pic || !chara.chara_pic->oya_cach) return 0;
    const std::string variant = chara.chara_pic->oya_cach->get_motion_titile(
        motion_name, chara.one_step_status.motion_ran_su);
    return variant == chara.one_step_status.last_motion_str ? 1 : 0;
  }

  // 3. A variable of the run.
  if (const std::string* value = hensu_dic.find(name)) return str::str_int(*value) > 0 ? 1 : 0;

  // 4. No such variable.
  d::b("IF へんすうなし:" + name);
  return 0;
}

}  // namespace grotto
