#include "battle/view/battele_print_anime_text.hpp"

#include <string_view>
#include <utility>

#include "core/str.hpp"

namespace grotto::battele_print_anime_text {
namespace {

constexpr std::string_view kAmp = "＆";
constexpr std::string_view kUnder = "＿";

bool has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The text after the first `key` up to the next `end` ("" when the key is absent).
std::string after_up_to(const std::string& text, std::string_view key, std::string_view end,
                        std::size_t at) {
  if (at == std::string::npos) return "";
  std::size_t from = at + key.size();
  std::size_t to = text.find(end, from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The text after the first `sep`, "" without one.
std::string after(const std::string& text, std::string_view sep) {
  std::size_t at = text.find(sep);
  return at == std::string::npos ? "" : text.substr(at + sep.size());
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The number right after the first `letter` of `text`, when it holds one.
std::optional<float> number_after(const std::string& text, std::string_view letter) {
  std::size_t at = text.find(letter);
  if (at == std::string::npos) return std::nullopt;
  return str::str_flo(text.substr(at + letter.size()));
}

sub_point read_sub_point(const std::string& P, const std::string& who) {
  static const std::pair<std::string_view, sub_point> kPoints[] = {
      {"頭", sub_point::atama}, {"前", sub_point::mae}, {"後", sub_point::ato},
      {"奥", sub_point::oku},   {"足元", sub_point::asimoto}};
  for (const auto& [word, point] : kPoints) {
    if (has(P, "＿" + who + std::string(word))) return point;
  }
  return sub_point::centre;
}

zahyou_value read_zahyou(const std::string& P, const std::string& key) {
  zahyou_value z;
  if (!has_key(P, key)) return z;
  z.present = true;
  std::string v = key_value(P, key);
  if (has(v, "ランダム")) {
    z.random = true;
    replace_all(v, "ランダム", "");
    if (has(v, "対象サイズ")) {
      z.random_size = 1;
    } else if (has(v, "自分サイズ")) {
      z.random_size = 2;
    } else {
      z.value = str::str_flo(v);
      z.b = str::str_flo(after(v, "_"));
    }
    return z;
  }
  z.value = str::str_flo(v);
  return z;
}

float scale_of(const std::string& P, const std::string& key) {
  std::string v = key_value(P, key);
  return v.empty() ? 1.0f : str::str_flo(v);
}

}  // namespace

bool has_key(const std::string& P, const std::string& key) {
  return has(P, std::string(kUnder) + key);
}

std::string key_value(const std::string& P, const std::string& key) {
  const std::string k = std::string(kUnder) + key;
  return after_up_to(P, k, kUnder, P.find(k));
}

option_data read_options(const std::string& C) {
  option_data o;
  o.sakujo_sinai = has(C, "＆削除しない＆");
  o.matanai = has(C, "＆待たない＆");
  o.hanten_sinai = has(C, "＆反転しない＆");
  if (has(C, "＆ピクチャ名固定")) {
    constexpr std::string_view k = "＆ピクチャ名固定＿";
    std::size_t at = C.rfind(k);
    o.pic_name_kotei = after_up_to(C, k, kAmp, at);
  }
  o.se_nasi = has(C, "＆SE無し＆") || has(C, "＆SEなし＆");
  if (has(C, "＆SE名＿")) o.se_name = after_up_to(C, "＆SE名＿", kAmp, C.find("＆SE名＿"));
  if (has(C, "＆全体ディレイ＿")) o.zentai_dhiley = str::str_flo(after(C, "＆全体ディレイ＿"));
  if (std::size_t at = C.find("＆アニメしない"); at != std::string::npos) {
    o.anime_sinai = true;
    std::size_t x = C.find(kUnder, at);
    if (x != std::string::npos) {
      o.anime_sinai_x = str::str_int(C.substr(x + kUnder.size()));
      std::size_t y = C.find(kUnder, x + kUnder.size());
      if (y != std::string::npos) o.anime_sinai_y = str::str_int(C.substr(y + kUnder.size()));
    }
  }
  if (has(C, "＆ピボット")) o.pivot = str::str_int(after(C, "＆ピボット＿"));
  if (has(C, "レイヤー")) {
    o.layer = true;
    static const std::pair<std::string_view, layer_item> kItems[] = {
        {"＆レイヤー＿奥", layer_item::oku},          {"＆レイヤー＿手前", layer_item::temae},
        {"＆レイヤー＿自分後", layer_item::zibun_ato}, {"＆レイヤー＿自分前", layer_item::zibun_mae},
        {"＆レイヤー＿相手後", layer_item::aite_ato},  {"＆レイヤー＿相手前", layer_item::aite_mae},
        {"＆レイヤー＿キャンパス", layer_item::kyanpasu}};
    std::size_t latest = 0;
    for (const auto& [word, item] : kItems) {
      std::size_t at = C.rfind(word);
      if (at == std::string::npos) continue;
      if (o.layer_no == layer_item::none || at > latest) {
        latest = at;
        o.layer_no = item;
      }
    }
    if (has(C, "＆レイヤー＿加算")) o.layer_kasan = str::str_int(after(C, "＆レイヤー＿加算"));
  }
  return o;
}

syori_data_naiyou split_item(const std::string& item) {
  std::size_t at = item.find(kUnder);
  if (at == std::string::npos) return {item, item};
  return {item.substr(0, at), item.substr(at + kUnder.size())};
}

step_data read_step(const syori_data_naiyou& item) {
  static const std::pair<std::string_view, step_kind> kKinds[] = {
      {"移動", step_kind::idou},  {"回転", step_kind::rol},   {"サイズ", step_kind::size},
      {"カラー", step_kind::color}, {"透明度", step_kind::alpha}, {"ラジアル", step_kind::radial}};
  step_data s;
  s.moto = item;
  for (const auto& [title, kind] : kKinds) {
    if (item.titile == title) s.kind = kind;
  }
  if (s.kind == step_kind::none) return s;

  const std::string P = std::string(kUnder) + item.naiyou_str + std::string(kUnder);
  if (has_key(P, "秒")) {
    s.has_sec = true;
    s.sec = str::str_flo(key_value(P, "秒"));
  }
  if (has_key(P, "予定時間")) {
    s.zikan_type = 1;
    s.zikan_k = scale_of(P, "予定時間");
  }
  if (has_key(P, "全予定時間")) {
    s.zikan_type = 2;
    s.zikan_k = scale_of(P, "全予定時間");
  }
  if (has_key(P, "ディレイ")) {
    s.has_delay = true;
    s.delay = str::str_flo(key_value(P, "ディレイ"));
  }
  s.itizi = has_key(P, "一時");
  s.matanai = has(P, "＿待たない");

  if (has(P, "向き補正")) {
    s.muki_hosei = true;
    static const std::pair<std::string_view, int> kKeys[] = {
        {"向き補正＠対象", 1}, {"向き補正＠自分", 2}, {"向き補正＠自分奥", 3}, {"向き補正＠対象奥", 4}};
    for (const auto& [key, n] : kKeys) {
      if (has(P, key)) s.muki_hosei_key = n;
    }
  }

  if (has(P, "＿自分")) {
    s.kiten = 1;
  } else if (has(P, "＿対象")) {
    s.kiten = 2;
  } else if (has(P, "＿カメラ")) {
    s.kiten = 3;
  } else if (has(P, "＿キャンパス")) {
    s.kiten = 4;
  }
  s.taisyou = has(P, "＿対象");
  s.kyanpasu = has(P, "＿キャンパス");
  s.zibun_sub = read_sub_point(P, "自分");
  s.taisyou_sub = read_sub_point(P, "対象");

  switch (s.kind) {
    case step_kind::idou: {
      s.x = read_zahyou(P, "X");
      s.y = read_zahyou(P, "Y");
      if (has_key(P, "放物線")) {
        s.houbutusen = true;
        const std::string v = key_value(P, "放物線");
        s.tyukan_x = number_after(v, "X").value_or(0);
        s.tyukan_y = number_after(v, "Y").value_or(0);
      }
      s.zure = has_key(P, "ズレ");
      s.tokusyu_kaiten = has_key(P, "特殊回転");
      break;
    }
    case step_kind::rol: {
      std::string R = P;
      replace_all(R, "＿r", "＿R");
      replace_all(R, "＿ｒ", "＿R");
      s.r = str::str_flo(key_value(R, "R"));
      break;
    }
    case step_kind::size:
      s.chara_size = has_key(P, "キャラサイズ");
      s.kasan = has_key(P, "加算");
      s.size_x = str::str_flo(item.naiyou_str);
      s.size_y = str::str_flo(after(item.naiyou_str, kUnder));
      break;
    case step_kind::color: {
      s.col_r = str::str_flo(item.naiyou_str);
      const std::string g = after(item.naiyou_str, kUnder);
      s.col_g = str::str_flo(g);
      s.col_b = str::str_flo(after(g, kUnder));
      break;
    }
    case step_kind::alpha:
      s.A = str::str_flo(item.naiyou_str);
      break;
    case step_kind::radial: {
      s.radial_type = str::str_int(key_value(P, "タイプ"));
      s.radial_siten = str::str_int(key_value(P, "始点"));
      const std::string angle = key_value(P, "角度");
      s.radial_start = str::str_flo(angle);
      s.radial_goal = str::str_flo(after(angle, "～"));
      s.radial_hyouzi = has_key(P, "表示");
      s.radial_tokei = has_key(P, "時計");
      break;
    }
    case step_kind::none:
      break;
  }
  return s;
}

set_text read(const std::string& content) {
  set_text t;
  std::string c = content;
  replace_all(c, "\r\n", std::string(kAmp));
  replace_all(c, "\n", std::string(kAmp));
  replace_all(c, "\r", std::string(kAmp));
  t.C = std::string(kAmp) + c + std::string(kAmp);
  t.option = read_options(t.C);
  std::size_t start = 0;
  while (c.compare(start, kAmp.size(), kAmp) == 0) start += kAmp.size();
  t.naiyou = c.substr(start);
  std::size_t from = 0;
  while (true) {
    std::size_t at = t.naiyou.find(kAmp, from);
    t.steps.push_back(read_step(split_item(t.naiyou.substr(
        from, at == std::string::npos ? std::string::npos : at - from))));
    if (at == std::string::npos) break;
    from = at + kAmp.size();
  }
  return t;
}

}  // namespace grotto::battele_print_anime_text
