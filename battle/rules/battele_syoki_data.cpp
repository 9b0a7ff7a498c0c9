#include "battle/rules/battele_syoki_data.hpp"

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"

namespace grotto {

namespace {

const std::string kClass = "クラス";
const std::string kFolder = "フォルダ";

}  // namespace

void battele_syoki_data::chara_make(int zinei, const std::string& DB_maigi) {
  auto chara = std::make_shared<cls::battele::chara>();
  chara->zinei = zinei;
  cls::battele::chara::cls_status& status = chara->status;
  status.class_id = db::db_name_iti(kClass, DB_maigi, 0);
  if (status.class_id < 0) {
    // Goes on with that row number: every cell then reads empty.
    d::b("えらああー　キャラデータ取得エラー　クラスDBに名義がない：" + DB_maigi);
  }
  chara->name = db::data(kClass, status.class_id, db::get_hyouzimei(kClass, "表示名"), DB_maigi);
  status.hp = str::str_int(db::data(kClass, status.class_id, "基本HP", DB_maigi));
  status.b_hp = status.max_hp = status.hp;
  status.yami_flag = str::str_int(db::data(kClass, status.class_id, "闇フラグ", DB_maigi));
  const std::vector<int>& start = bt->kobetu_yami_gazi_syoki_suti;
  status.yami_suti =
      zinei >= 0 && static_cast<std::size_t>(zinei) < start.size() ? start[zinei] : 0;
  // A class dark by nature starts with a full dark gauge.
  if (status.yami_flag >= 1) {
    status.yami_suti = 100;
    status.yami_flag = 1;
  }
  chara_data_touroku(chara);
  chara_foloder_set(*chara);
}

int battele_syoki_data::chara_data_touroku(
    const std::shared_ptr<cls::battele::chara>& main_chara_data) {
  main_chara_data->sentou_iti = static_cast<int>(bt->chara_data_list.size());
  bt->chara_data_list.push_back(main_chara_data);
  bt->zinei_chara_list[main_chara_data->zinei].push_back(main_chara_data->sentou_iti);
  d::b("とおおおおおお");
  return main_chara_data->sentou_iti;
}

void battele_syoki_data::chara_foloder_set(cls::battele::chara& main_chara_data) {
  main_chara_data.folder = {};
  std::string cell = db::data(kClass, main_chara_data.status.class_id, "初期フォルダ");
  // Line ends first, and a "//" comment ends at its line's end, so a comment after a name
  // never takes the next line with it.
  str::kaigyou(cell);
  str::tikan(cell, "//[^\n]*", "");
  str::komento_kesi(cell);
  for (const std::string& name : str::hairetu(cell, "\n", -1, 0)) {
    if (name.empty()) continue;
    const int row = db::db_name_iti(kFolder, name, 0);
    if (row < 0) {
      d::b("初期フォルダエラー：" + name + " が存在していない");
      continue;
    }
    std::optional<cls::battele::chara::foloder_data> folder = b_c::folder_data_make(row);
    if (!folder) {
      // The folder table holds the row but the battle database was not built from it.
      d::b("初期フォルダエラー：" + name + " のフォルダデータがない");
      continue;
    }
    main_chara_data.folder.push_back(std::move(*folder));
  }
}

}  // namespace grotto
