#pragma once

// The table form of the database and the map of every table, declared here so that the debug
// dumps of d can walk it; data/ (db) fills it.

#include <string>
#include <unordered_map>

#include "platform/runtime/ordered_map.hpp"

namespace grotto::db {

// Row number -> column name -> cell text, every level in insertion order and found by hash.
using db_row =
    platform::OrderedMap<std::string, std::string, std::unordered_map<std::string, std::size_t>>;
using db_table = platform::OrderedMap<int, db_row, std::unordered_map<int, std::size_t>>;

// Table name -> table, in load order.
inline platform::OrderedMap<std::string, db_table, std::unordered_map<std::string, std::size_t>>
    all_db;

}  // namespace grotto::db
