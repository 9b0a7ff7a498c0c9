/*
 * Turns the text of an animation set into options and a list of steps, without drawing or looking
 * anything up. read normalises line breaks to ＆, scans the whole text for options, then cuts it at
 * ＆ and reads each item as a possible step. Both readers wrap their text in the separator and
 * search it through marks, so a key counts only right after a separator. An item with an unknown
 * title is not an error: it becomes a step of kind none, which is also how options pass through
 * the step list.
 */
#include "battle/view/battele_print_anime_text.hpp"

#include <string_view>
#include <utility>

#include "core/str.hpp"

namespace grotto::battele_print_anime_text {
namespace {

// Full-width characters take several bytes, so positions advance by size() and never by 1 for a
// whole separator. The half-width _ is a different character and only divides the two ends of a
// random range.
constexpr std::string_view kAmp = "＆";
constexpr std::string_view kUnder = "＿";

bool has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The text after `key` found at `at` (after `lead` more characters) up to the next `end` (""
// when the key is absent).
std::string after_up_to(const std::string& text, std::string_view key, std::string_view end,
                        std::size_t at, std::size_t lead = 0) {
  // `at` has to be a place where the lead and key really stand, or npos. For ＆SE名＿bell＆ with the
  // lead ＆ and key SE名＿ the result is bell; without a closing `end` the rest of the text is taken.
  if (at == std::string::npos) return "";
  std::size_t from = at + lead + key.size();
  std::size_t to = text.find(end, from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The text after the first `sep`, "" without one.
std::string after(const std::string& text, std::string_view sep) {
  // Chained calls walk through a list of fields: 10＿20＿30 gives 20＿30, and a second call gives 30.
  std::size_t at = text.find(sep);
  return at == std::string::npos ? "" : text.substr(at + sep.size());
}

// The places of one separator in a text, so that keys beginning with it are compared at those
// places only (the searches of C and P are many and the texts mostly full-width characters).
class marks {
 public:
  // Keeps a reference and a view, not copies: the text must outlive this object and stay
  // unchanged, or the stored places no longer fit.
  marks(const std::string& text, std::string_view sep) : text_(text), sep_(sep) {
    for (std::size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, at + 1)) {
      at_.push_back(at);
    }
  }
  // The first / last place where sep + key stands; npos when none.
  std::size_t first(std::string_view key) const {
    for (std::size_t a : at_) {
      if (matches(a, key)) return a;
    }
    return std::string::npos;
  }
  // Used where a later entry should win, such as the caller's options that follow the set's own
  // content.
  std::size_t last(std::string_view key) const {
    for (auto it = at_.rbegin(); it != at_.rend(); ++it) {
      if (matches(*it, key)) return *it;
    }
    return std::string::npos;
  }
  bool has(std::string_view key) const { return first(key) != std::string::npos; }
  // The text after the first sep + key up to the next `end`.
  std::string value(std::string_view key, std::string_view end) const {
    return after_up_to(text_, key, end, first(key), sep_.size());
  }

 private:
  bool matches(std::size_t a, std::string_view key) const {
    // A prefix match: the key must follow the separator directly but may go on. 自分 therefore
    // matches ＿自分後, while 予定時間 does not match ＿全予定時間.
    return text_.compare(a + sep_.size(), key.size(), key) == 0 &&
           a + sep_.size() + key.size() <= text_.size();
  }
  const std::string& text_;
  std::string_view sep_;
  std::vector<std::size_t> at_;
};

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains `from` cannot loop
  // forever.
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

sub_point read_sub_point(const marks& m, const std::string& who) {
  static const std::pair<std::string_view, sub_point> kPoints[] = {{"頭", sub_point::atama},
                                                                   {"前", sub_point::mae},
                                                                   {"後", sub_point::ato},
                                                                   {"奥", sub_point::oku},
                                                                   {"足元", sub_point::asimoto}};
  // The first word of the table that is present wins: ＿自分後 gives ato, and a bare ＿自分 falls through
  // to the centre.
  for (const auto& [word, point] : kPoints) {
    if (m.has(who + std::string(word))) return point;
  }
  return sub_point::centre;
}

zahyou_value read_zahyou(const marks& m, std::string_view key) {
  zahyou_value z;
  if (!m.has(key)) return z;
  z.present = true;
  std::string v = m.value(key, kUnder);
  // Xランダム-50_50 leaves -50_50 and gives the range -50 to 50. The half-width _ is needed, since ＿
  // would already have ended the value. This relies on str::str_flo reading only the leading
  // number.
  if (has(v, "ランダム")) {
    z.random = true;
    replace_all(v, "ランダム", "");
    // A range by size stores only whose size is meant; the numbers are resolved when the step is
    // played.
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

float scale_of(const marks& m, std::string_view key) {
  std::string v = m.value(key, kUnder);
  // A key without a number means the full planned time: 予定時間 gives 1, 予定時間0.5 gives 0.5.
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
  const marks m(C, kAmp);
  // Returns everything after the key up to the end of C, so the number conversion has to stop at
  // the first character that is not part of the number.
  auto number_at = [&](std::string_view key, std::size_t at) {
    return at == std::string::npos ? std::string() : C.substr(at + kAmp.size() + key.size());
  };
  option_data o;
  // The trailing ＆ in these keys demands the whole item, not just its beginning.
  o.sakujo_sinai = m.has("削除しない＆");
  o.matanai = m.has("待たない＆");
  o.hanten_sinai = m.has("反転しない＆");
  if (m.has("ピクチャ名固定")) {
    constexpr std::string_view k = "ピクチャ名固定＿";
    // The last entry wins. The word without ＿ leaves an empty name, for which a generated one is
    // used.
    o.pic_name_kotei = after_up_to(C, k, kAmp, m.last(k), kAmp.size());
  }
  o.se_nasi = m.has("SE無し＆") || m.has("SEなし＆");
  if (m.has("SE名＿")) o.se_name = m.value("SE名＿", kAmp);
  if (m.has("全体ディレイ＿")) {
    o.zentai_dhiley = str::str_flo(number_at("全体ディレイ＿", m.first("全体ディレイ＿")));
  }
  if (std::size_t at = m.first("アニメしない"); at != std::string::npos) {
    o.anime_sinai = true;
    // ＆アニメしない＿2＿3＆ gives column 2 and row 3. They are not limited here, because the sheet's
    // divisions are unknown.
    std::size_t x = C.find(kUnder, at);
    if (x != std::string::npos) {
      o.anime_sinai_x = str::str_int(C.substr(x + kUnder.size()));
      std::size_t y = C.find(kUnder, x + kUnder.size());
      if (y != std::string::npos) o.anime_sinai_y = str::str_int(C.substr(y + kUnder.size()));
    }
  }
  if (m.has("ピボット")) o.pivot = str::str_int(number_at("ピボット＿", m.first("ピボット＿")));
  if (has(C, "レイヤー")) {
    o.layer = true;
    static const std::pair<std::string_view, layer_item> kItems[] = {
        {"レイヤー＿奥", layer_item::oku},
        {"レイヤー＿手前", layer_item::temae},
        {"レイヤー＿自分後", layer_item::zibun_ato},
        {"レイヤー＿自分前", layer_item::zibun_mae},
        {"レイヤー＿相手後", layer_item::aite_ato},
        {"レイヤー＿相手前", layer_item::aite_mae},
        {"レイヤー＿キャンパス", layer_item::kyanpasu}};
    // The item written last wins, whatever its order in the table. C begins with ＆, so a match may
    // stand at 0, where at > latest is false; the test for none lets that first match in.
    std::size_t latest = 0;
    for (const auto& [word, item] : kItems) {
      std::size_t at = m.last(word);
      if (at == std::string::npos) continue;
      if (o.layer_no == layer_item::none || at > latest) {
        latest = at;
        o.layer_no = item;
      }
    }
    if (m.has("レイヤー＿加算")) {
      o.layer_kasan = str::str_int(number_at("レイヤー＿加算", m.first("レイヤー＿加算")));
    }
  }
  return o;
}

syori_data_naiyou split_item(const std::string& item) {
  std::size_t at = item.find(kUnder);
  // An item without ＿ is its own title and its own content; 移動＿X10＿秒1 splits into 移動 and X10＿秒1.
  if (at == std::string::npos) return {item, item};
  return {item.substr(0, at), item.substr(at + kUnder.size())};
}

step_data read_step(const syori_data_naiyou& item) {
  static const std::pair<std::string_view, step_kind> kKinds[] = {
      {"移動", step_kind::idou},    {"回転", step_kind::rol},     {"サイズ", step_kind::size},
      {"カラー", step_kind::color}, {"透明度", step_kind::alpha}, {"ラジアル", step_kind::radial}};
  step_data s;
  s.moto = item;
  for (const auto& [title, kind] : kKinds) {
    // Titles must match in full, unlike the keys inside the content.
    if (item.titile == title) s.kind = kind;
  }
  if (s.kind == step_kind::none) return s;

  // The added ＿ at both ends lets the first element be found like the others and closes the last
  // one.
  const std::string P = std::string(kUnder) + item.naiyou_str + std::string(kUnder);
  const marks m(P, kUnder);
  if (m.has("秒")) {
    s.has_sec = true;
    s.sec = str::str_flo(m.value("秒", kUnder));
  }
  if (m.has("予定時間")) {
    s.zikan_type = 1;
    s.zikan_k = scale_of(m, "予定時間");
  }
  // Comes second on purpose of precedence: with both keys present the total planned time is the
  // one kept.
  if (m.has("全予定時間")) {
    s.zikan_type = 2;
    s.zikan_k = scale_of(m, "全予定時間");
  }
  if (m.has("ディレイ")) {
    s.has_delay = true;
    s.delay = str::str_flo(m.value("ディレイ", kUnder));
  }
  s.itizi = m.has("一時");
  s.matanai = m.has("待たない");

  if (has(P, "向き補正")) {
    s.muki_hosei = true;
    static const std::pair<std::string_view, int> kKeys[] = {{"向き補正＠対象", 1},
                                                             {"向き補正＠自分", 2},
                                                             {"向き補正＠自分奥", 3},
                                                             {"向き補正＠対象奥", 4}};
    // The order of the table matters. 向き補正＠自分奥 also contains 向き補正＠自分, so it first sets 2 and is
    // then corrected to 3; likewise 1 becomes 4 for 対象奥.
    for (const auto& [key, n] : kKeys) {
      if (has(P, key)) s.muki_hosei_key = n;
    }
  }

  // One base only, in this priority. 自分 together with キャンパス keeps the own combatant as base, while
  // kyanpasu below still asks for its canvas position.
  if (m.has("自分")) {
    s.kiten = 1;
  } else if (m.has("対象")) {
    s.kiten = 2;
  } else if (m.has("カメラ")) {
    s.kiten = 3;
  } else if (m.has("キャンパス")) {
    s.kiten = 4;
  }
  s.taisyou = m.has("対象");
  s.kyanpasu = m.has("キャンパス");
  s.zibun_sub = read_sub_point(m, "自分");
  s.taisyou_sub = read_sub_point(m, "対象");

  switch (s.kind) {
    case step_kind::idou: {
      s.x = read_zahyou(m, "X");
      s.y = read_zahyou(m, "Y");
      if (m.has("放物線")) {
        s.houbutusen = true;
        const std::string v = m.value("放物線", kUnder);
        // One value holds both: 放物線X100Y200 gives 100 and 200, and a missing letter gives 0.
        s.tyukan_x = number_after(v, "X").value_or(0);
        s.tyukan_y = number_after(v, "Y").value_or(0);
      }
      s.zure = m.has("ズレ");
      s.tokusyu_kaiten = m.has("特殊回転");
      break;
    }
    case step_kind::rol: {
      // Works on a copy so that r, ｒ and R all read as one key; ＿r45 gives 45.
      std::string R = P;
      replace_all(R, "＿r", "＿R");
      replace_all(R, "＿ｒ", "＿R");
      s.r = str::str_flo(marks(R, kUnder).value("R", kUnder));
      break;
    }
    case step_kind::size:
      s.chara_size = m.has("キャラサイズ");
      s.kasan = m.has("加算");
      // Read by place, not by key, from the unwrapped content: 50＿80＿秒1 gives 50 and 80. The
      // numbers therefore have to come first.
      s.size_x = str::str_flo(item.naiyou_str);
      s.size_y = str::str_flo(after(item.naiyou_str, kUnder));
      break;
    case step_kind::color: {
      s.col_r = str::str_flo(item.naiyou_str);
      // 1＿0.5＿0 leaves 0.5＿0 here, so green is 0.5 and blue 0.
      const std::string g = after(item.naiyou_str, kUnder);
      s.col_g = str::str_flo(g);
      s.col_b = str::str_flo(after(g, kUnder));
      break;
    }
    case step_kind::alpha:
      s.A = str::str_flo(item.naiyou_str);
      break;
    case step_kind::radial: {
      s.radial_type = str::str_int(m.value("タイプ", kUnder));
      s.radial_siten = str::str_int(m.value("始点", kUnder));
      const std::string angle = m.value("角度", kUnder);
      // Both ends come from one value: 角度0～360 starts at 0 and ends at 360.
      s.radial_start = str::str_flo(angle);
      s.radial_goal = str::str_flo(after(angle, "～"));
      s.radial_hyouzi = m.has("表示");
      s.radial_tokei = m.has("時計");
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
  // The pair has to go first: replacing \n and \r singly would turn one line break into two ＆ and
  // add an empty item.
  replace_all(c, "\r\n", std::string(kAmp));
  replace_all(c, "\n", std::string(kAmp));
  replace_all(c, "\r", std::string(kAmp));
  t.C = std::string(kAmp) + c + std::string(kAmp);
  t.option = read_options(t.C);
  std::size_t start = 0;
  while (c.compare(start, kAmp.size(), kAmp) == 0) start += kAmp.size();
  // Cut from c, not from the wrapped C, so the added ＆ creates no extra items.
  t.naiyou = c.substr(start);
  std::size_t from = 0;
  while (true) {
    std::size_t at = t.naiyou.find(kAmp, from);
    // Runs at least once, so even an empty text yields one step, of kind none. 移動＿X10＆削除しない yields
    // two: a move, and a none for the option.
    t.steps.push_back(read_step(split_item(
        t.naiyou.substr(from, at == std::string::npos ? std::string::npos : at - from))));
    if (at == std::string::npos) break;
    from = at + kAmp.size();
  }
  return t;
}

}  // namespace grotto::battele_print_anime_text
