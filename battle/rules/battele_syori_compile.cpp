// The effect-script tools of battele_syori: substitution of variables and spare calls, the
// splitter and the one-pass compiler with its debug block check.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/rules/battele_syori.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "platform/text/utf8.hpp"

namespace grotto {

namespace {

using ONE_syori = cls::battele_syori_NAIYOU::ONE_syori;

const std::string kBlockName = "ごご＿TO";

// The pieces of text between plain occurrences of sep, empty pieces kept.
std::vector<std::string> split_plain(const std::string& text, const std::string& sep) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t at = text.find(sep, begin);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(begin, at - begin));
    begin = at + sep.size();
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

// Replaces every plain occurrence of from by to. Refuses (false, text unchanged) a result longer
// than battele_syori::syori_str_max.
bool replace_plain(std::string& text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return true;
  std::string out;
  std::size_t begin = 0;
  for (; at != std::string::npos; at = text.find(from, begin)) {
    out.append(text, begin, at - begin);
    out += to;
    begin = at + from.size();
    if (out.size() > battele_syori::syori_str_max) {
      d::b("処理文の置換が長すぎるので止めます：" + from, 1);
      return false;
    }
  }
  out.append(text, begin, std::string::npos);
  if (out.size() > battele_syori::syori_str_max) {
    d::b("処理文の置換が長すぎるので止めます：" + from, 1);
    return false;
  }
  text = std::move(out);
  return true;
}

ONE_syori command(std::string moto_str, std::string titile, std::string sub_titile,
                  std::string naiyou, std::string GOTO_type = "") {
  ONE_syori c;
  c.moto_str = std::move(moto_str);
  c.titile = std::move(titile);
  c.sub_titile = std::move(sub_titile);
  c.naiyou = std::move(naiyou);
  c.GOTO_type = std::move(GOTO_type);
  return c;
}

// The first registration of a jump-target name wins.
void touroku(cls::battele_syori_NAIYOU& out, const std::string& name, int iti) {
  const std::size_t before = out.GOTO_END_iti_dic.size();
  int& slot = out.GOTO_END_iti_dic[name];
  if (out.GOTO_END_iti_dic.size() != before) slot = iti;
}

// Appends a generated label and registers it at its index.
void label(cls::battele_syori_NAIYOU& out, const std::string& sub_titile) {
  out.syori_list.push_back(command("＄GOTOEND＿" + sub_titile, "GOTOEND", sub_titile, ""));
  touroku(out, sub_titile, static_cast<int>(out.syori_list.size()) - 1);
}

// The first FOR block from the outermost open block inwards.
const battele_syori::if_for* outermost_for(const std::vector<battele_syori::if_for>& blocks) {
  for (const auto& block : blocks) {
    if (block.if_for_flag == 1) return &block;
  }
  return nullptr;
}

}  // namespace

//---------------------------------------------------------------------------------------------
// [SECTION] Substitution
//---------------------------------------------------------------------------------------------

std::string battele_syori::syori_str_tikan(const sub::str_dic& hensu_dic,
                                           const std::string& syori_str) {
  if (syori_str.find("＃") == std::string::npos) return syori_str;
  const std::vector<std::string> pieces = split_plain(syori_str, "＃");
  std::string text = syori_str;
  // One replacement per name replaces all its occurrences; a name met again is skipped, so a
  // text of many references costs one scan per distinct name, not one per reference.
  std::set<std::string_view> done;
  for (std::size_t i = 1; i < pieces.size(); i += 2) {
    if (!done.insert(pieces[i]).second) continue;
    const std::string* value = hensu_dic.find(pieces[i]);
    if (!value) continue;
    if (!replace_plain(text, "＃" + pieces[i] + "＃", *value)) break;
  }
  return text;
}

std::string battele_syori::syori_str_yobi_yobidasi(const sub::str_dic& hensu_dic,
                                                   const std::string& syori_str) {
  const std::string call = "＄予備＠";
  if (syori_str.find(call) == std::string::npos) return syori_str;
  std::string text = syori_str + "＄";
  std::set<std::string> done;
  for (const std::string& piece : split_plain(text, call)) {
    const std::string name = str::kiridasi.front_true(piece, "＄");
    if (name.empty() || !done.insert(name).second) continue;
    const std::string* value = hensu_dic.find(name);
    if (!value) continue;
    if (!replace_plain(text, call + name + "＄", *value + "＄")) break;
  }
  while (str::back(text, "＄")) text.resize(text.size() - std::string("＄").size());
  return text;
}

//---------------------------------------------------------------------------------------------
// [SECTION] Splitting and compiling
//---------------------------------------------------------------------------------------------

cls::battele_syori_NAIYOU battele_syori::syori_kouka_data_get(const std::string& syori_str) {
  return syori_kouka_data_kaki(syori_str, syori_str);
}

cls::battele_syori_NAIYOU battele_syori::syori_kouka_data_kaki(const std::string& syori_str,
                                                               const std::string& kaki) {
  cls::battele_syori_NAIYOU split;
  std::vector<std::string> pieces = split_plain(syori_str, "＄");
  split.syori_list.reserve(pieces.size());
  for (std::string& piece : pieces) {
    if (piece.empty()) continue;
    ONE_syori c;
    c.naiyou = piece;
    c.moto_str = std::move(piece);
    const std::string& text = c.moto_str;
    std::string title_part = str::kiridasi.front_true(text, "＆");
    title_part = str::kiridasi.front_true(title_part, "＠");
    title_part = str::kiridasi.front_true(title_part, "％");
    if (title_part.find("＿") != std::string::npos) {
      c.titile = str::kiridasi.front_true(title_part, "＿");
      c.sub_titile = str::kiridasi.front_true(str::kiridasi.back_true(title_part, "＿"), "＿");
    } else {
      c.titile = title_part;
    }
    split.syori_list.push_back(std::move(c));
  }
  std::vector<std::string> ayamari;
  cls::battele_syori_NAIYOU out = if_ID_set(std::move(split), &ayamari);
  for (const std::string& what : ayamari) syori_ayamari(kaki, what);
  return out;
}

void battele_syori::syori_ayamari(const std::string& syori_str, const std::string& what) {
  // The hashes of what was told; past the bound every mistake is told (the engine log keeps
  // its own bound on distinct lines).
  thread_local std::unordered_set<std::size_t> told;
  constexpr std::size_t told_max = 1 << 16;
  const std::size_t key = std::hash<std::string>{}(what + '\n' + syori_str);
  if (told.contains(key)) return;
  if (told.size() < told_max) told.insert(key);
  const std::string_view head = platform::utf8::head(syori_str, 80);
  d::b("効果スクリプトの誤り：" + what + "：" + std::string(head) +
           (head.size() < syori_str.size() ? "…" : ""),
       1);
}

std::shared_ptr<const cls::battele_syori_NAIYOU> battele_syori::syori_kouka_data_kyouyuu(
    const std::string& syori_str, const std::string& kaki) {
  const std::string& name = kaki.empty() ? syori_str : kaki;
  if (d::debag_flag > 0) {
    return std::make_shared<const cls::battele_syori_NAIYOU>(
        syori_kouka_data_kaki(syori_str, name));
  }
  thread_local std::unordered_map<std::string, std::shared_ptr<const cls::battele_syori_NAIYOU>>
      store;
  if (const auto found = store.find(syori_str); found != store.end()) return found->second;
  if (store.size() >= syori_cache_max) store.clear();
  auto compiled =
      std::make_shared<const cls::battele_syori_NAIYOU>(syori_kouka_data_kaki(syori_str, name));
  store.emplace(syori_str, compiled);
  return compiled;
}

cls::battele_syori_NAIYOU battele_syori::if_ID_set(cls::battele_syori_NAIYOU moto_syori_naiyou,
                                                   std::vector<std::string>* ayamari) {
  cls::battele_syori_NAIYOU out;
  std::vector<if_for> blocks;              // open blocks, outermost first
  std::vector<std::string> taisyou_hensu;  // loop variables of the open target loops
  int k = 0;                               // block counter
  int m = 0;                               // loop counter
  bool too_many_closings = false;
  bool stray_else = false;  // an "ELSE" that closes no then-part of an IF
  auto& list = out.syori_list;
  // Room for the generated commands: at most nine a loop and one a break or continue.
  std::size_t room = moto_syori_naiyou.syori_list.size();
  for (const ONE_syori& c : moto_syori_naiyou.syori_list) {
    if (c.titile == "FOR") room += 9;
    if (c.titile == "FOR終了" || c.titile == "FOR戻る") room += 1;
  }
  list.reserve(room);

  for (ONE_syori& written : moto_syori_naiyou.syori_list) {
    // 1. The command itself; n its index (list may grow below, so it is addressed by index).
    const std::string titile = written.titile;
    const std::string sub_titile = written.sub_titile;
    list.push_back(std::move(written));
    const int n = static_cast<int>(list.size()) - 1;

    // 2. IF opens a block.
    if (titile == "IF") {
      const std::string B = kBlockName + "_" + std::to_string(k);
      list[n].GOTO_type = B;
      blocks.push_back({B, 0, 0, n, ""});
      k += 1;
    }

    // 3. FOR opens a loop: initialisation (and the copy of the targets), then the return label.
    if (titile == "FOR") {
      const std::string B = kBlockName + "_" + std::to_string(k);
      list[n].GOTO_type = B;
      const std::string V = "FOR変数_" + std::to_string(m);
      const int taisyou = sub_titile == "対象" ? 1 : 0;
      blocks.push_back({B, 1, taisyou, n, V});
      list.push_back(command("＄FOR変数＿" + V + "＆0", "FOR変数", V, "＆0"));
      if (taisyou == 1) {
        taisyou_hensu.push_back(V);
        const std::string copy = "＄FOR対象リストコピー＿" + V;
        list.push_back(command(copy, "FOR対象リストコピー", V, copy));
      }
      label(out, V + "＿戻り");
      k += 1;
      m += 1;
    }

    // 4. A closing command closes the innermost block.
    if (str::front(titile, "｝")) {
      if (blocks.empty()) {
        too_many_closings = true;
      } else {
        if_for& block = blocks.back();
        // An ELSE belongs to the then-part of an IF: closing a loop or a second else-part, it
        // is a mistake (the block is closed all the same).
        if (titile.find("ELSE") != std::string::npos &&
            (block.if_for_flag == 1 || block.GOTO_str.ends_with("_ELSE_END"))) {
          stray_else = true;
        }
        list[n].GOTO_END_type = block.GOTO_str;
        if (block.if_for_flag == 1) {
          const std::string V = block.for_hensuTITILE_str;
          label(out, V + "_continue");
          list.push_back(command("＄FOR変数＿" + V + "＆加算1", "FOR変数", V, "＆加算1"));
          if (block.taisyou_flag == 1) {
            list.push_back(command("＄対象終了", "対象終了", "", ""));
            if (!taisyou_hensu.empty()) taisyou_hensu.pop_back();
            const std::string test = "＄FOR対象終了判定＿" + V;
            list.push_back(command(test, "FOR対象終了判定", V, test));
          } else {
            const std::string N = std::to_string(str::str_int(list[block.tobimoto_iti].sub_titile));
            list.push_back(
                command("＄FOR終了判定＿" + V + "＆終了" + N, "FOR終了判定", V, "＆終了" + N));
          }
          label(out, V + "_break");
          if (block.taisyou_flag == 1) {
            list.push_back(
                command("＄FOR対象リストコピー削除＿" + V, "FOR対象リストコピー削除", V, ""));
          }
          blocks.pop_back();
        } else {
          touroku(out, block.GOTO_str, n);
          if (titile.find("ELSE") != std::string::npos) {
            // The block stays open for its else-part under a name of its own.
            block.GOTO_str += "_ELSE_END";
            list[n].GOTO_type = block.GOTO_str;
          } else {
            blocks.pop_back();
          }
        }
      }
    }

    // 5.-6. Break and continue jump out of the outermost open loop.
    if (titile == "FOR終了") {
      if (const if_for* loop = outermost_for(blocks)) {
        d::b("るーぷすう；" + std::to_string(m));
        const std::string jump = "＄GOTO＿" + loop->for_hensuTITILE_str + "_break";
        list.push_back(command(jump, "GOTO", loop->for_hensuTITILE_str + "_break", jump,
                               loop->for_hensuTITILE_str + "_break"));
      }
    }
    if (titile == "FOR戻る") {
      if (const if_for* loop = outermost_for(blocks)) {
        const std::string jump = "＄GOTO＿" + loop->for_hensuTITILE_str + "_continue";
        list.push_back(command(jump, "GOTO", loop->for_hensuTITILE_str + "_continue", jump,
                               loop->for_hensuTITILE_str + "_continue"));
      }
    }

    // 7.-8. Jumps and labels.
    if (titile == "GOTO") list[n].GOTO_type = list[n].sub_titile;
    if (titile == "GOTOEND") {
      list[n].GOTO_END_type = list[n].sub_titile;
      touroku(out, list[n].sub_titile, n);
      // A jump to this label releases the target loops running inside the innermost one.
      if (!taisyou_hensu.empty()) list[n].naiyou += "＆FORループ解除＿" + taisyou_hensu.back();
    }
  }

  // The mistakes, told in every run; the list stays as compiled.
  if (ayamari) {
    if (!blocks.empty()) {
      ayamari->push_back("｛｝が閉じていません（開いたまま" + std::to_string(blocks.size()) + "）");
    }
    if (too_many_closings) ayamari->push_back("閉じ｝が多すぎます");
    if (stray_else) ayamari->push_back("ELSEがIFの中にありません");
    // One line names the first few labels no "GOTO" finds. Generated jumps (their text begins
    // with "＄") follow from their loop's mistakes.
    constexpr std::size_t named_max = 3;
    std::set<std::string_view> missing;
    std::string names;
    for (const ONE_syori& c : list) {
      if (c.titile != "GOTO" || c.moto_str.starts_with("＄") ||
          out.GOTO_END_iti_dic.find(c.GOTO_type) || !missing.insert(c.GOTO_type).second) {
        continue;
      }
      if (missing.size() <= named_max) names += (missing.size() > 1 ? "、" : "") + c.GOTO_type;
    }
    if (!missing.empty()) {
      ayamari->push_back(
          "GOTOの飛び先がありません：" + names +
          (missing.size() > named_max ? "…（" + std::to_string(missing.size()) + "個）" : ""));
    }
  }

  // Block check of a debug run; a release run lets unbalanced blocks pass unmarked.
  if (d::debag_flag > 0) {
    if (!blocks.empty() && !list.empty()) {
      d::b("処理分の｛｝エラー　戸数が合わないよ！(" + std::to_string(blocks.size()) +
           "):" + syori_list_str(out));
      list[0].GOTO_type = "エラー";
    }
    if (too_many_closings) {
      d::b("処理分の｛｝エラー　閉じ｝が多すぎる！(" + std::to_string(blocks.size()) + ")");
      if (!list.empty()) list[0].GOTO_type = "エラー";
    }
  }
  return out;
}

std::string battele_syori::syori_list_str(const cls::battele_syori_NAIYOU& syori_naiyou) {
  std::string listing;
  for (std::size_t i = 0; i < syori_naiyou.syori_list.size(); ++i) {
    const ONE_syori& c = syori_naiyou.syori_list[i];
    listing += "\n＄(" + std::to_string(i) + ")＄" + c.titile + "　";
    if (!c.GOTO_type.empty()) listing += "＄ GOTOSTART:" + c.GOTO_type + "　";
    if (!c.GOTO_END_type.empty()) listing += "＄ GOTO:" + c.GOTO_END_type + "　";
  }
  return listing;
}

}  // namespace grotto
