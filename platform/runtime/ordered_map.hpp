#pragma once

// OrderedMap: the insertion-ordered dictionary, for every dictionary whose order reaches a file,
// a screen or a restore.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace grotto::platform {

// A dictionary that keeps insertion order: iteration, keys() and copies see entries in the order
// they were first added. Replacing a value keeps its place; erasing closes the gap. `Index` finds
// a key's place: ordered by default, a hash map where lookups are hot (the database tables).
template <class K, class V, class Index = std::map<K, std::size_t>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return items_[it->second].second;
    index_.emplace(key, items_.size());
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }

  V* find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }

  bool erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [k, i] : index_)
      if (i > pos) --i;
    return true;
  }

  std::vector<K> keys() const {
    std::vector<K> out;
    out.reserve(items_.size());
    for (const auto& [k, v] : items_) out.push_back(k);
    return out;
  }

  // Room for n entries (in the index too, when it can reserve).
  void reserve(std::size_t n) {
    items_.reserve(n);
    if constexpr (requires { index_.reserve(n); }) index_.reserve(n);
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() {
    items_.clear();
    index_.clear();
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::vector<value_type> items_;
  Index index_;
};

}  // namespace grotto::platform
