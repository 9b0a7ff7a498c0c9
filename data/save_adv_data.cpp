#include "data/save_adv_data.hpp"

#include <string_view>

#include "data/save.hpp"
#include "data/split_text.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {
namespace {

const std::string entry_title = "変数DIC";
const std::string variable_mark = "％改データ％";
const std::string value_mark = "＃＃";

}  // namespace

save_adv_data::save_adv_data(int /*syoki*/) {
  data_syoki["tesu1"] = "";
  data_syoki["tesu2"] = "";
  data_dic = data_syoki;
}

std::string save_adv_data::data(const std::string& title) const {
  const std::string* value = data_dic.find(title);
  return value ? *value : std::string();
}

void save_adv_data::data(const std::string& title, const std::string& naiyou) {
  if (title.empty()) return;
  data_dic[title] = naiyou;
}

void save_adv_data::data(const std::string& title, float naiyou) {
  data(title, platform::number_text(naiyou));
}

std::string save_adv_data::get_dic_save() const {
  // Names and values are script text: escaped, so "＃＃" or "％改データ％" in them cut nothing.
  // The mark before the first entry is skipped by every reader.
  std::string value = save::detail::escaped_fields_mark;
  for (const auto& [name, text] : data_dic) {
    value += variable_mark + save::detail::field_escape(name) + value_mark +
             save::detail::field_escape(text) + value_mark;
  }
  return save::data_one_string(entry_title, value);
}

void save_adv_data::get_dic_load(const str_dic& kekka_data) {
  const std::string* value = kekka_data.find(entry_title);
  if (!value) return;
  auto pieces = data_text::split(*value, variable_mark);
  // Entries written before the fields were escaped hold them as they are.
  const bool escaped = pieces[0] == save::detail::escaped_fields_mark;
  auto field = [escaped](std::string_view text) {
    return escaped ? save::detail::field_unescape(text) : std::string(text);
  };
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    auto parts = data_text::split(pieces[i], value_mark);
    if (parts[0].empty()) continue;
    data_dic[field(parts[0])] = parts.size() > 1 ? field(parts[1]) : std::string();
  }
}

}  // namespace grotto
