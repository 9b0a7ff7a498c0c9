/*
 * Lets a caller choose a converter by name, set its fields from text and run it without knowing
 * its class. A fixed table pairs each name with a factory, which wraps the concrete converter in a
 * template that owns it and forwards the calls. The field lists pair names with pointers into that
 * owned object, so set_field writes straight into the converter that will run. Fields and entries
 * go in first, then `zikkou` runs on the same object.
 */
#include "devtools/converters.hpp"

#include <charconv>
#include <type_traits>

#include "data/split_text.hpp"
#include "devtools/play_daihon_0bunsyou.hpp"
#include "devtools/play_daihon_1seiyu.hpp"
#include "devtools/play_daihon_2onsei_ume.hpp"
#include "devtools/play_daihon_4sasie.hpp"
#include "devtools/play_daihon_5sasie_syuturyoku.hpp"
#include "devtools/play_daihon_6gyakumodosi.hpp"
#include "devtools/play_daihon_7battle_serihu1.hpp"

namespace grotto::converters {

namespace {

// The settable fields of each converter class (its constant fields and running counters are
// not among them).
std::vector<field> fields_of(play_daihon_0bunsyou& c) {
  // The pointers lead into `c` and are good only while it lives. A field left out of its list
  // cannot be set by name.
  return {{"file_list", &c.file_list},
          {"syuturyoku_flade", &c.syuturyoku_flade},
          {"tikan_go_mozi", &c.tikan_go_mozi},
          {"tikan_go_mozi_nokosi", &c.tikan_go_mozi_nokosi},
          {"name_list", &c.name_list}};
}

std::vector<field> fields_of(play_daihon_6gyakumodosi& c) {
  // The dot in "db_settei.DB_name" is plain text: set_field compares the whole name and does not
  // walk into records.
  return {{"file_list", &c.file_list},
          {"chara_sitei_flag", &c.chara_sitei_flag},
          {"kotei_kyara", &c.kotei_kyara},
          {"mozi_only", &c.mozi_only},
          {"word_su_keisan", &c.word_su_keisan},
          {"akusiro_flag", &c.akusiro_flag},
          {"word_FLAG", &c.word_FLAG},
          {"DB_MODE_FLAG", &c.DB_MODE_FLAG},
          {"db_settei.DB_name", &c.db_settei.DB_name},
          {"db_settei.DB_koumokumei", &c.db_settei.DB_koumokumei},
          {"word_charawake_str", &c.word_charawake_str},
          {"syuturyoku_flade", &c.syuturyoku_flade},
          {"NO_NAME", &c.NO_NAME}};
}

std::vector<field> fields_of(play_daihon_1seiyu& c) {
  return {{"file_list", &c.file_list},
          {"chara_sitei_flag", &c.chara_sitei_flag},
          {"onsei_nukidasi_you", &c.onsei_nukidasi_you},
          {"chara_sitei_gainito_syuturyokusinai_FLAG", &c.chara_sitei_gainito_syuturyokusinai_FLAG},
          {"kotei_kyara", &c.kotei_kyara},
          {"mozi_only", &c.mozi_only},
          {"word_su_keisan", &c.word_su_keisan},
          {"akusiro_flag", &c.akusiro_flag},
          {"word_FLAG", &c.word_FLAG},
          {"DB_MODE_FLAG", &c.DB_MODE_FLAG},
          {"db_settei.DB_name", &c.db_settei.DB_name},
          {"db_settei.DB_koumokumei", &c.db_settei.DB_koumokumei},
          {"word_charawake_str", &c.word_charawake_str},
          {"syuturyoku_flade", &c.syuturyoku_flade},
          {"NO_NAME", &c.NO_NAME}};
}

std::vector<field> fields_of(play_daihon_2onsei_ume& c) {
  return {{"file_list", &c.file_list},
          {"chara_sitei_flag", &c.chara_sitei_flag},
          {"kotei_kyara", &c.kotei_kyara},
          {"DB_MODE_FLAG", &c.DB_MODE_FLAG},
          {"db_settei.DB_name", &c.db_settei.DB_name},
          {"db_settei.DB_koumokumei", &c.db_settei.DB_koumokumei},
          {"db_settei.gyouretu_hanten", &c.db_settei.gyouretu_hanten},
          {"db_settei.yoko_list_str", &c.db_settei.yoko_list_str},
          {"syuturyoku_flade", &c.syuturyoku_flade},
          {"tuika_floder", &c.tuika_floder},
          {"NO_NAME", &c.NO_NAME}};
}

std::vector<field> fields_of(play_daihon_4sasie& c) {
  return {{"file_list", &c.file_list}, {"syuturyoku_flade", &c.syuturyoku_flade}};
}

std::vector<field> fields_of(play_daihon_5sasie_syuturyoku& c) {
  // There is no "file_list" here because add_entry hands the entries of this converter to
  // file_ADD, which takes two values for each.
  return {{"syuturyoku_flade", &c.syuturyoku_flade},
          {"layer_no_kiso", &c.layer_no_kiso},
          {"pic_name_kiso", &c.pic_name_kiso}};
}

std::vector<field> fields_of(play_daihon_7battle_serihu1& c) {
  // No "file_list" is offered, in line with add_entry, which ignores entries for this converter.
  return {{"chara_sitei_flag", &c.chara_sitei_flag},
          {"kotei_kyara", &c.kotei_kyara},
          {"syururyoku_type", &c.syururyoku_type},
          {"mozi_only", &c.mozi_only},
          {"syuturyoku_flade", &c.syuturyoku_flade}};
}

// Adapts one concrete converter class to the common interface. `T` needs a `zikkou` and an
// overload of fields_of; a class without a special case in add_entry also needs a `file_list` of
// strings.
template <class T>
class converter_of : public converter {
 public:
  std::vector<field> fields() override { return fields_of(conv_); }
  void add_entry(const std::string& entry) override {
    // The branch is chosen at compile time and the others are not instantiated, so file_ADD has to
    // exist only in the class that uses it.
    if constexpr (std::is_same_v<T, play_daihon_5sasie_syuturyoku>) {
      // "FILE=OUT": the scenario file and the name of its captures (the file's own name when
      // there is no "=").
      const std::size_t eq = entry.find('=');
      // Without "=" `eq` is npos and this takes the whole entry. Only the first "=" divides, so
      // "a=b=c" gives the file "a" and the name "b=c".
      const std::string file = entry.substr(0, eq);
      // "x/y" is captured under the name "y". For "y" alone rfind gives npos, and npos + 1 wraps
      // to 0, so the whole text is kept.
      conv_.file_ADD(file, eq == std::string::npos ? file.substr(file.rfind('/') + 1)
                                                   : entry.substr(eq + 1));
    } else if constexpr (std::is_same_v<T, play_daihon_7battle_serihu1>) {
      // reads its one table; entries say nothing to it
    } else {
      conv_.file_list.push_back(entry);
    }
  }
  void zikkou() override { conv_.zikkou(); }

 private:
  // Held by value, so the pointers from fields() stay good as long as this object does.
  T conv_;
};

template <class T>
std::unique_ptr<converter> make() {
  // A new object on each call, so settings of one run do not carry over into the next.
  return std::make_unique<converter_of<T>>();
}

}  // namespace

const std::vector<entry>& all() {
  // Built on the first call and not changed afterwards, so the pointers that find returns stay
  // good.
  static const std::vector<entry> list = {
      {"main-text", "dialogue text (読み込みテキスト/NAME.txt) into scripts (Z0メイン文章/)",
       make<play_daihon_0bunsyou>},
      {"voice-actor", "scripts (asset/text/NAME) into voice-actor scripts (Z1声優台本/)",
       make<play_daihon_1seiyu>},
      {"voice-fill", "scripts (asset/text/NAME) with voice files filled in (Z2音声埋め/)",
       make<play_daihon_2onsei_ume>},
      {"compositions", "background compositions of scripts (asset/text/NAME) listed (Z4閲覧室用/)",
       make<play_daihon_4sasie>},
      {"captures", "background compositions of scripts (FILE=OUT) as PNG (Z5提出用挿絵/)",
       make<play_daihon_5sasie_syuturyoku>},
      {"reverse", "scripts (asset/text/NAME) back into dialogue text (Z6逆戻し/)",
       make<play_daihon_6gyakumodosi>},
      {"battle-lines", "the table バトルセリフ作成元 into voice-actor scripts (Z7バトル_声優用/)",
       make<play_daihon_7battle_serihu1>},
  };
  return list;
}

const entry* find(std::string_view name) {
  for (const entry& e : all())
    if (e.name == name) return &e;
  return nullptr;
}

bool set_field(converter& conv, std::string_view name, std::string_view value, std::string* error) {
  // Lets a failing branch report and return in one statement; a caller that wants no message
  // passes a null `error`.
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  for (const field& f : conv.fields()) {
    if (f.name != name) continue;
    if (int* const* number = std::get_if<int*>(&f.place)) {
      // Read into a local first, so a value that is refused leaves the field as it was.
      int read = 0;
      auto r = std::from_chars(value.data(), value.data() + value.size(), read);
      // from_chars stops at the first character it cannot use: "12x" reads 12 but ends before the
      // "x" and is refused. A leading space or "+" and a number too large for int are refused too,
      // while "-3" is accepted.
      if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) {
        return fail("field \"" + f.name + "\" needs a whole number, not \"" + std::string(value) +
                    "\"");
      }
      **number = read;
    } else if (std::string* const* text = std::get_if<std::string*>(&f.place)) {
      **text = std::string(value);
    } else {
      // The last alternative of the variant. A new type of field needs its own branch before this
      // one, or std::get throws here.
      auto& list = *std::get<std::vector<std::string>*>(f.place);
      // The value replaces the list with its defaults instead of adding to it: "a,b" leaves just
      // those two items.
      list.clear();
      // An empty value is the way to ask for an empty list.
      if (!value.empty()) {
        for (std::string_view item : data_text::split(value, ",")) list.emplace_back(item);
      }
    }
    return true;
  }
  return fail("no field \"" + std::string(name) + "\"");
}

}  // namespace grotto::converters
