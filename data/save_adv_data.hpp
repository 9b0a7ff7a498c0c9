#pragma once

// The scenario variables of a slot: names to text values, replaced into script blocks as
// "＃" + name + "＃" and saved with the slot under "変数DIC". The running instance is
// save::adv_data (data/save_adv.hpp). Names and values must not hold "＃＃" or "％改データ％",
// the separators of the saved form.

#include <string>

#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class save_adv_data {
 public:
  using str_dic = platform::OrderedMap<std::string, std::string>;

  str_dic data_dic;    // current variables, a copy of data_syoki at first
  str_dic data_syoki;  // the defaults: "tesu1" and "tesu2", both empty

  // The argument is ignored.
  explicit save_adv_data(int syoki = 0);

  // The value, "" when the variable does not exist.
  std::string data(const std::string& title) const;
  // Sets the variable, adding it when new; an empty title is ignored.
  void data(const std::string& title, const std::string& naiyou);
  // The same with the float's text ("5", "-3", "0.25").
  void data(const std::string& title, float naiyou);

  // The entry "変数DIC": "％改データ％" + name + "＃＃" + value + "＃＃" for every variable.
  std::string get_dic_save() const;
  // Reads "変数DIC" of a slot's entries into data_dic; variables the slot does not name keep
  // their values. Without the entry nothing is read.
  void get_dic_load(const str_dic& kekka_data);
};

}  // namespace grotto
