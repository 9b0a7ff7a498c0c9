// The command registry of the interpreter: title -> command, filled with the built-in groups the
// first time it is used; later registrations add or replace titles.

#include "script/play_text_data.hpp"

namespace grotto {

play_text_data::command_table& play_text_data::commands() {
  static command_table table = [] {
    command_table t;
    add_marker_commands(t);
    add_flow_commands(t);
    add_text_commands(t);
    add_haikei_commands(t);
    add_effect_commands(t);
    add_sound_commands(t);
    add_cg_commands(t);
    return t;
  }();
  return table;
}

void play_text_data::add_command(const std::string& title, sync_command fn) {
  commands()[title] = command_entry{std::move(fn), {}};
}

void play_text_data::add_async_command(const std::string& title, async_command fn) {
  commands()[title] = command_entry{{}, std::move(fn)};
}

const play_text_data::command_entry* play_text_data::find_command(const std::string& title) {
  const command_table& table = commands();
  auto it = table.find(title);
  return it == table.end() ? nullptr : &it->second;
}

// Markers the parser reads; running them does nothing.
void play_text_data::add_marker_commands(command_table& table) {
  auto nothing = [](play_text_data&, syori_body&, const command&) {};
  table["GOTOEND"].sync = nothing;
  table["後付けインデックス"].sync = nothing;
}

}  // namespace grotto
