// The battle database build: attributes, cards, folders and the measured sizes.
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/b_c.hpp"
#include "derived_tables/battele_print_const.hpp"
#include "derived_tables/build_detail.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::DB_tuika {

namespace {

using build_detail::cell;
using build_detail::row_count;

const std::string kCard = "カード";
const std::string kFolder = "フォルダ";
const std::string kCardPic = "asset/pic/card_pic/";
const std::string kWaku = "card_waku/";

// The size of a picture shown under "あああ" on layer 0, which is deleted again.
platform::Vec2 measure(const std::string& path) {
  const std::string name = "あああ";
  picture::print(name, path, 0);
  platform::Vec2 size = pic_get{}.size(name, 0, 1);
  pic::del(name);
  return size;
}

}  // namespace

void get_zokusei_db() {
  zokusei_db_dic = {};
  zokusei_db_str = {};
  // tokkou is the number of the attribute this one beats, zyakuten of the one that beats it: red,
  // 0, has 1 (green) and 2 (blue). Black and yellow have -1 for both. The last row gives "no
  // attribute" an entry of its own under -1 and "".
  struct Row {
    int id;
    const char* letter;
    int tokkou;
    int zyakuten;
  };
  // Red beats green, green beats blue, blue beats red.
  for (Row r : {Row{0, "赤", 1, 2}, Row{1, "緑", 2, 0}, Row{2, "青", 0, 1}, Row{3, "黒", -1, -1},
                Row{4, "黄", -1, -1}, Row{-1, "", -1, -1}}) {
    cls_db::zokusei_db z;
    z.zokusei_ID = r.id;
    z.zokusei_str = r.letter;
    z.tokkou_ID = r.tokkou;
    z.zyakuten_ID = r.zyakuten;
    zokusei_db_dic[r.id] = z;
    zokusei_db_str[r.letter] = r.id;
  }
}

// Makes one record per row, keyed by row number. A row without a name still gets a record, with
// just card_ID set, so keys and row numbers stay in step for the folders, which refer to cards by
// row.
void get_card_db() {
  card_db_dic = {};
  dic<std::string> defaults;
  // The shared default variables come from one special row; without it the set stays empty and a
  // card has just its own.
  int default_row = db::db_name_iti(kCard, "変数デフォルト", 0);
  if (default_row >= 0)
    build_detail::hensu_list_add(defaults, cell(kCard, default_row, "デフォルト変数"));

  for (int i = 0; i < row_count(kCard); ++i) {
    cls_db::card_db card;
    card.card_ID = i;
    std::string name = cell(kCard, i, "名義");
    if (!name.empty()) {
      std::string yami = cell(kCard, i, "闇対応");
      if (!yami.empty()) {
        card.YAMI_ID = db::db_name_iti(kCard, yami, 0);
        if (card.YAMI_ID < 0) {
          d::b("闇対応エラー：" + name + "＝＝「" + yami + "」", 1);
          // The lookup has more than one negative result; they are folded into -1 here.
          card.YAMI_ID = -1;
        }
      }
      card.doro_siyasusa = str::str_int(cell(kCard, i, "ドローしやすさ"));
      card.zokusei_id = b_c::zokusei_ID_str(cell(kCard, i, "属性"));
      card.yami_flag = str::str_int(cell(kCard, i, "闇フラグ"));
      card.zokusei_hyouzi_NASI_FLAG = str::str_int(cell(kCard, i, "属性表示なし"));
      card.iryoku = str::str_int(cell(kCard, i, "威力"));
      card.damegi = str::str_int(cell(kCard, i, "ダメージ"));
      card.miss_flag = str::str_int(cell(kCard, i, "ミスさせるフラグ"));
      card.tokusyu_kouka_moto_str = cell(kCard, i, "特殊効果");
      card.tokusyu_kouka_dic = build_detail::tokusyu_kouka_get(card.tokusyu_kouka_moto_str);

      std::string kyori = cell(kCard, i, "距離");
      // 1 for a text with "遠", 2 for "特殊", otherwise 0; "遠" is tested first and wins when both
      // occur.
      card.kyori = str::check(kyori, "遠") ? 1 : str::check(kyori, "特殊") ? 2 : 0;

      card.pic_path = cell(kCard, i, "画像");
      // An empty path stays empty, which card_and_icon_sizes relies on to pass over cards without
      // a picture.
      if (!card.pic_path.empty() && !str::front(card.pic_path, "asset")) {
        card.pic_path = kCardPic + card.pic_path;
      }
      // One frame per line: "無" none, "" the normal frame; an empty cell is one empty line.
      for (const std::string& line : build_detail::lines(cell(kCard, i, "枠画像"))) {
        // "無" adds nothing, "金" adds "asset/pic/card_pic/card_waku/金", and a line that begins with
        // "asset" is taken as it stands.
        if (line == "無") continue;
        if (line.empty()) {
          card.ADD_pic_path_list.push_back(kCardPic + kWaku + "ノーマル");
        } else {
          card.ADD_pic_path_list.push_back(str::front(line, "asset") ? line
                                                                     : kCardPic + kWaku + line);
        }
      }

      card.idou_ryou = str::str_int(cell(kCard, i, "移動量"));
      card.nock_back = str::str_int(cell(kCard, i, "ノックバック"));
      card.idou_motion = cell(kCard, i, "移動モーション");
      card.kougeki_kamae = cell(kCard, i, "構え処理");
      card.zizen_kouka = cell(kCard, i, "事前効果");
      card.afetr_kouka = cell(kCard, i, "事後効果");
      card.main_syori = cell(kCard, i, "通常処理");
      card.AI_hantei_str = cell(kCard, i, "AIフラグ");
      build_detail::hensu_list_add(card.uwagaki_hensu, cell(kCard, i, "上書きする変数"));
      // The assignment replaces the whole map, so the shared defaults must go in before the card's
      // own variables are added.
      card.kihon_hensu = defaults;
      build_detail::hensu_list_add(card.kihon_hensu, cell(kCard, i, "デフォルト変数"));
    }
    card_db_dic[i] = std::move(card);
  }
}

void get_foloder_db() {
  forder_db_dic = {};
  for (int i = 0; i < row_count(kFolder); ++i) {
    cls_db::forder_db folder;
    folder.folder_ID = i;
    folder.tokusyu_kouka_moto_str = cell(kFolder, i, "特殊効果");
    folder.tokusyu_kouka_dic = build_detail::tokusyu_kouka_get(folder.tokusyu_kouka_moto_str);
    std::string folder_name = cell(kFolder, i, "名義");

    std::vector<std::string> names = build_detail::lines(cell(kFolder, i, "カード内容"));
    // The card names set the line count; the three columns split below are asked for as many
    // pieces, because one line number indexes all four lists without a check.
    int count = static_cast<int>(names.size());
    std::vector<std::string> maisu = str::hairetu(cell(kFolder, i, "初期枚数"), "\n", count, 0);
    std::vector<std::string> yami = str::hairetu(cell(kFolder, i, "闇化"), "\n", count, 0);
    std::vector<std::string> hosei =
        str::hairetu(cell(kFolder, i, "ドローしやすさ補正"), "\n", count, 0);

    // From the last line to the first: the last line is list_iti 0.
    for (int line = count - 1; line >= 0; --line) {
      // list_iti counts the entries kept so far, so skipped lines leave no gap. With lines A, B, C
      // and B unknown, C gets list_iti 0 and A gets 1, while card_FOLDER_DB_iti is 2 and 0.
      const std::string& name = names[line];
      int row = name.empty() ? -1 : db::db_name_iti(kCard, name, 0);
      if (row < 0) {
        d::b("カードが存在してない(" + folder_name + "フォルダ) " +
                 (name.empty() ? "空白：" : "：") + folder_name + " カード[" + name + "]",
             1);
        continue;
      }
      cls_db::forder_db::card_data entry;
      entry.card_DB_id = row;
      entry.card_FOLDER_DB_iti = line;
      entry.list_iti = static_cast<int>(folder.card_list.size());
      entry.syoki_maisu = str::str_int(maisu[line]);
      entry.doro_siyasusa_hosei = str::str_int(hosei[line]);

      int h = str::str_int(yami[line]);
      // Zero or less means no darkening, and the dark fields keep their defaults. Above zero, a
      // "＿" in the cell means the folder names the dark card itself, in place of the card's own
      // counterpart.
      if (h > 0) {
        entry.yami_suti = h;
        if (str::check(yami[line], "＿")) {
          std::string dark = str::kiridasi.back_true(yami[line], "＿", 1);
          entry.yami_card_id = db::db_name_iti(kCard, dark, 0);
          if (entry.yami_card_id < 0) {
            entry.yami_card_id = -1;
            d::b("フォルダDB設定エラー　ヤミカード化のヤミカードがない　フォルダ指タイプ 元" +
                     yami[line] + " vs闇冥「" + dark + "」",
                 1);
          }
        } else if (row >= 1) {
          // The card's own dark counterpart ("闇対応").
          const cls_db::card_db* card = card_db_dic.find(row);
          // Read from the records get_card_db made, so that must have run before.
          entry.yami_card_id = card ? card->YAMI_ID : -1;
          if (entry.yami_card_id < 0) {
            d::b("フォルダDB設定エラー　ヤミカード化のヤミカードがない　元" + name + " vs闇冥「" +
                     cell(kCard, row, "闇対応") + "」",
                 1);
          }
        }
      }
      // A missing dark card is logged but does not drop the entry; it joins the folder with a
      // negative yami_card_id.
      folder.card_list.push_back(entry);
    }
    forder_db_dic[i] = std::move(folder);
  }
}

namespace detail {

void card_and_icon_sizes() {
  // A width of 0 stands for not yet measured, so later builds keep a size once found. The first
  // card picture with a width above 0 sets the size for all cards; if the width is still 0 after
  // the loop, the next build tries again.
  if (battele_print_const::card_size.x == 0) {
    battele_print_const::card_size = {0, 0};
    for (const auto& [id, card] : card_db_dic) {
      if (card.pic_path.empty()) continue;
      battele_print_const::card_size = measure(card.pic_path);
      if (battele_print_const::card_size.x > 0) break;
    }
  }
  if (battele_print_const::zokusei_icon_size.x == 0) {
    battele_print_const::zokusei_icon_size = measure(kCardPic + "icon/アイコンサイズ取得用");
  }
}

}  // namespace detail
}  // namespace grotto::DB_tuika
