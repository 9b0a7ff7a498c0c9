/*
 * Parses the developer's variable file into the shared map yomi_data and answers lookups from it.
 * dbg_data_yomi has to run first; until then every title counts as unknown.
 */
#include "core/d_dbg_data.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"

namespace grotto::d {

namespace {

std::string piece(const std::vector<std::string>& pieces, std::size_t i) {
  return i < pieces.size() ? pieces[i] : std::string();
}

// Both public getters come here and differ only in the text logged for an unknown title.
std::string lookup(const std::string& title, const char* missing) {
  if (debag_flag == 0) return "";
  if (auto it = yomi_data.find(title); it != yomi_data.end()) return it->second;
  b(missing + title);
  return "";
}

}  // namespace

void dbg_data_yomi() {
  yomi_data = {};
  if (debag_flag == 0 || andoro_flag > 0) return;
  try {
    auto file = file_cont::GET_TEXT_FILE("Assets/Editor/デバッグ変数.txt");
    if (!file) return;
    std::string text = *file;
    // Shortens longer star rows to exactly five, so that a decorative row of eight still splits as
    // one separator.
    while (text.find("＊＊＊＊＊＊") != std::string::npos)
      str::tikan_true(text, "＊＊＊＊＊＊", "＊＊＊＊＊");
    // Both colon forms are accepted by turning the ASCII one into the full-width one used for
    // splitting.
    str::tikan_true(text, ":", "：");
    str::tikan_true(text, "\r", "\n");
    for (std::string block : str::hairetu(text, "＊＊＊＊＊", 0, 0)) {
      if (block.find("：") == std::string::npos) continue;
      std::string title, value;
      if (block.find("改行") != std::string::npos) {
        // The marker word asks for a value over several lines: it is removed, and the line feeds
        // of the value stay.
        str::tikan_true(block, "改行", "");
        auto pieces = str::hairetu(block, "：", 0, 0);
        title = piece(pieces, 0);
        value = piece(pieces, 1);
      } else {
        auto pieces = str::hairetu(block, "：", 0, 0);
        title = piece(pieces, 0);
        value = piece(pieces, 1);
        // Without the marker the value is cut at its last line feed: "12\n" becomes "12".
        if (auto nl = value.rfind('\n'); nl != std::string::npos) value.resize(nl);
      }
      // Only the last line before the colon is the title, so notes above it in the block are
      // skipped.
      if (auto nl = title.rfind('\n'); nl != std::string::npos) title = title.substr(nl + 1);
      yomi_data.try_emplace(title, value);
    }
  } catch (const std::exception& e) {
    b("(<color=red>" + std::string(e.what()) + "</color>) ", 1);
  }
}

std::string txt_dbg_get(const std::string& titile) {
  return lookup(titile, "そんなてきすとないよ:");
}

std::string hen(const std::string& title) {
  return lookup(title, "たいとるがあいよ:");
}

}  // namespace grotto::d
