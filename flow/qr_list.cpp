#include "flow/qr_list.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/qr_data.hpp"
#include "platform/text/utf8.hpp"

namespace grotto {
namespace {

const std::string kTag = "<qrcode_read>";
constexpr std::size_t kMaxNameLength = 40;

sub::str_dic make_key_table() {
  sub::str_dic table;
  const char* rows[][2] = {
      {"名前", "a"},
      {"名字", "b"},
      {"装備武器", "c"},
      {"クラス", "d"},
      {"レベル", "e"},
      {"性格", "f"},
      {"一人称", "g"},
      {"資金レベル", "h"},
      {"選択スキル", "i"},
      {"選択肢", "j"},
      {"虚目フラグ", "k"},
      {"キャラ画像", "l"},
      {"サポートキャラ_存在フラグ", "m"},
      {"サポートキャラ名前", "n"},
      {"サポートキャラ名字", "o"},
      {"サポートキャラクラス", "p"},
      {"サポートアタック", "q"},
      {"サポートスキル", "r"},
      {"サポートセリフDB", "s"},
      {"サポート性格", "t"},
      {"サポートキャラ画像", "u"},
      {"作成日時", "y"},
      {"バージョン", "x"},
      {"プレイヤー名", "zz1"},
      {"p_keyID", "zz2"},
      {"乱数シード", "a1"},
      {"運命の単語", "a2"},
  };
  for (const auto& [title, code] : rows) table[title] = code;
  return table;
}

// Splits on a plain separator, empty pieces kept.
std::vector<std::string> split_plain(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(separator, from);
    if (at == std::string::npos) break;
    out.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  out.push_back(text.substr(from));
  return out;
}

}  // namespace

std::string qr_list::qr_data_naiyou::getting_dic_data(const std::string& title) const {
  return sub::GET_hensu_dic(chara_data, title, "");
}

const sub::str_dic& qr_list::data_syoki() {
  static const sub::str_dic table = make_key_table();
  return table;
}

std::string qr_list::safe_file_name(const std::string& name) {
  std::string out;
  std::size_t count = 0;
  for (std::string_view ch : platform::utf8::chars(name)) {
    std::size_t pos = 0;
    char32_t cp = platform::utf8::decode(ch, pos);
    if (out.empty() && cp == U'.') continue;
    if (count == kMaxNameLength) break;
    bool bad = cp == U'/' || cp == U'\\' || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) ||
               cp == platform::utf8::kInvalid;
    if (bad)
      out += '_';
    else
      out += ch;
    ++count;
  }
  return out.empty() ? "chara" : out;
}

std::string qr_list::battle_QR_syuturyoku(sub::str_dic& get_kani_chara_data,
                                          const std::string& file_name) {
  std::string name;
  if (file_name.empty()) {
    const std::string stem = safe_file_name(sub::GET_hensu_dic(get_kani_chara_data, "名前", "")) +
                             "_" + str::time("MMddHHmmss");
    name = stem;
    // Two default-named exports in one second would otherwise replace each other.
    for (int n = 2; file_cont::CHECK_FILE(save::qr_floder_loacl + name + ".png"); ++n)
      name = stem + "_" + std::to_string(n);
  } else {
    name = safe_file_name(file_name);
  }
  const std::string path = save::qr_floder_loacl + name + ".png";

  get_kani_chara_data["作成日時"] = str::time("yyyyMMddHHmmssfff");
  get_kani_chara_data["作成バージョン"] = "1.30";
  const sub::str_dic coded = sub::dic_nukidasi(get_kani_chara_data, data_syoki(), 0);
  std::string payload = kTag + "＄";
  for (const auto& [code, value] : coded) payload += "＄" + code + "＃" + value;
  qr_data::output_data(payload, path);
  return path;
}

std::optional<sub::str_dic> qr_list::get_battle_QR_data(const std::string& file_path) {
  if (!file_cont::CHECK_FILE(file_path)) {
    d::b("ファイルがない" + file_path);
    return std::nullopt;
  }
  const std::string path = file_cont::local_path(file_path);
  std::string text;
  try {
    text = qr_data::read_code(path);
  } catch (const std::exception& e) {
    d::b("デバッグDB出力　ファイルエラー" + path + " ", 1);
    d::b("(<color=red>" + std::string(e.what()) + "</color>) ");
    text = "";
  }
  return read_payload(std::move(text));
}

std::optional<sub::str_dic> qr_list::read_payload(std::string text) {
  if (!str::check(text, kTag)) return std::nullopt;
  // Every tag goes, also one that removing others has joined together.
  while (str::check(text, kTag)) str::tikan_true(text, kTag, "");
  sub::str_dic by_code;
  for (const std::string& piece : split_plain(text, "＄")) {
    std::size_t mark = piece.find("＃");
    if (mark == std::string::npos)
      by_code[piece] = piece;
    else
      by_code[piece.substr(0, mark)] = piece.substr(mark + std::string("＃").size());
  }
  return sub::dic_nukidasi(by_code, data_syoki(), 1);
}

platform::Task<void> qr_list::get_list() {
  flder_path = save::qr_floder_loacl;
  save_get_ing_flag = 1;
  kakutyousi = ".png";
  file_list = file_cont::get_file_index(flder_path, "\n");
  data_list = {};
  if (file_list.empty()) {
    qr_data_naiyou none;
    none.not_data();
    data_list.insert_or_assign("notfile", std::move(none));
  } else {
    const std::string mark = wait::get_chach_iti("");
    int count = 0;
    for (const std::string& name : split_plain(file_list, "\n")) {
      const std::string path = save::qr_floder_loacl + name;
      std::optional<sub::str_dic> record = get_battle_QR_data(path);
      ++count;
      if (record) {
        data_list.insert_or_assign(name, get_one_data(*record, name, path));
        // A large folder yields a frame now and then, so the screen keeps moving.
        if (count > 100) {
          if (wait::chk_wait_over(mark, 100)) co_await wait::flm(1);
          count = 0;
        }
      } else {
        d::b("データ読み込めなかった", 1);
      }
    }
    wait::del_check_time(mark);
  }
  d::b("おわった");
  save_get_ing_flag = 0;
  co_await wait::flm(1);
}

qr_list::qr_data_naiyou qr_list::get_one_data(const sub::str_dic& chara_data,
                                              const std::string& file_name,
                                              const std::string& file_path) const {
  qr_data_naiyou entry;
  entry.file_name = file_name;
  entry.chara_data = chara_data;
  entry.file_path = file_path.empty() ? flder_path + file_name : file_path;
  return entry;
}

}  // namespace grotto
