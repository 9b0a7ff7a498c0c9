#pragma once

// The QR exchange's tests: the input fixture (fresh runtime at 2024-01-02 03:04:05.000, key maps,
// samplers, pictures cleared, a data folder of the case's own) with the string cipher made, the
// code table of the content (the 16 hexadecimal digits), the debug log on and captured, and the
// camera's statics reset.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/file_cont.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/qr_data.hpp"
#include "flow/qr_list.hpp"
#include "platform/files/file_system.hpp"
#include "platform/qr/camera_source.hpp"
#include "platform/runtime/log.hpp"
#include "tests/input_ui/input_fixture.hpp"

namespace grotto::testing {

class QrFixture : public InputFixture {
 protected:
  QrFixture() {
    d::debag_flag = 1;
    file_cont::escape_data_set();
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    code_table({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"});
    reset_camera();
    start_samplers();
  }
  ~QrFixture() override {
    reset_camera();
    code_table({});
    file_cont::rijndael_g.reset();
    d::debag_flag = 0;
  }

  static void reset_camera() {
    qr_data::QR_satuei_kekka.clear();
    qr_data::QR_satuei_end_flag = 0;
    qr_data::m_webCamTexture.reset();
    platform::camera_frames_folder.clear();
  }

  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }

  // The code table as the database build leaves it.
  static void code_table(const std::vector<std::string>& entries) {
    DB_tuika_temp::nigoro_dic_int_STR = {};
    DB_tuika_temp::nigoro_dic_STR_int = {};
    int i = 0;
    for (const std::string& e : entries) {
      DB_tuika_temp::nigoro_dic_int_STR[i] = e;
      DB_tuika_temp::nigoro_dic_STR_int[e] = i;
      ++i;
    }
    DB_tuika_temp::nigoro_roop_su = i;
  }

  // A record with every title of the key table, each value of its title's kind: "値" + its
  // number for the texts, the number itself for the whole numbers, a stamp, a version, a key.
  static sub::str_dic full_record() {
    sub::str_dic r;
    int n = 1;
    for (const auto& [title, code] : qr_list::data_syoki()) {
      const std::string number = std::to_string(n++);
      if (title == "レベル" || title == "資金レベル" || title == "虚目フラグ" ||
          title == "サポートキャラ_存在フラグ" || title == "乱数シード")
        r[title] = number;
      else if (title == "作成日時")
        r[title] = "20240101000000000";
      else if (title == "バージョン")
        r[title] = "1." + number;
      else if (title == "p_keyID")
        r[title] = "key" + number;
      else
        r[title] = "値" + number;
    }
    return r;
  }

  std::string in_data(const std::string& relative) const { return (folder / relative).string(); }
  bool exists(const std::string& relative) const {
    return std::filesystem::exists(folder / relative);
  }
  std::vector<std::string> qr_files() const {
    std::string dir = in_data("qr_code");
    return platform::is_folder(dir) ? platform::list_files(dir) : std::vector<std::string>{};
  }
  void write_text(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative, std::ios::binary) << text;
  }

  platform::LogCapture log;
};

}  // namespace grotto::testing
