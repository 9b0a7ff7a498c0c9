#pragma once

// The script converters by name, for a developer's command line (`grotto --convert NAME`): each
// is made fresh, its public fields are set by name from text, its file list is filled and its
// `zikkou` runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace grotto::converters {

// A public field of a converter that can be set from text: its name ("db_settei.DB_name" for a
// field of a nested record) and where it lives. Numbers are whole numbers; a list is read from
// comma-separated text.
struct field {
  std::string name;
  std::variant<int*, std::string*, std::vector<std::string>*> place;
};

// One converter object, made for one run.
class converter {
 public:
  virtual ~converter() = default;
  virtual std::vector<field> fields() = 0;
  // Appends an entry to the converter's file list.
  virtual void add_entry(const std::string& entry) = 0;
  virtual void zikkou() = 0;
};

struct entry {
  std::string name;     // "main-text", "reverse", ...
  std::string summary;  // one line for --help
  std::function<std::unique_ptr<converter>()> make;
};

// Every converter of this build, in the order --help lists them.
const std::vector<entry>& all();
// The converter of that name, or nullptr.
const entry* find(std::string_view name);

// Sets the field `name` of the converter to `value` read as the field's type. False with `error`
// naming the field or the value when there is no such field or the value does not read.
bool set_field(converter& conv, std::string_view name, std::string_view value, std::string* error);

}  // namespace grotto::converters
