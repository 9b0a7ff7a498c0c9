#pragma once

// FreePlaceMap: an insertion-ordered dictionary whose removed places are reused. Entries live in
// a row of places; erasing frees a place, and the next new key takes the most recently freed
// place (a stack of free places), so it is enumerated where the removed entry stood. Without
// removals it enumerates in insertion order, like platform::OrderedMap, whose interface it keeps.
// The scene's background table uses it: the background lists of a slot save and of the
// composition converter follow that order.

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace grotto {

template <class K, class V>
class FreePlaceMap {
 public:
  using entry = std::pair<K, V>;
  using value_type = entry;

  template <bool Const>
  class basic_iterator {
   public:
    using places_t = std::conditional_t<Const, const std::vector<std::optional<entry>>,
                                        std::vector<std::optional<entry>>>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = entry;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const entry&, entry&>;
    using pointer = std::conditional_t<Const, const entry*, entry*>;

    basic_iterator() = default;
    basic_iterator(places_t* places, std::size_t at) : places_(places), at_(at) { skip(); }
    reference operator*() const { return *(*places_)[at_]; }
    pointer operator->() const { return &*(*places_)[at_]; }
    basic_iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    basic_iterator operator++(int) {
      basic_iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const basic_iterator& a, const basic_iterator& b) {
      return a.at_ == b.at_;
    }

   private:
    void skip() {
      while (places_ && at_ < places_->size() && !(*places_)[at_]) ++at_;
    }
    places_t* places_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = basic_iterator<false>;
  using const_iterator = basic_iterator<true>;

  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return places_[it->second]->second;
    std::size_t at;
    if (!free_.empty()) {
      at = free_.back();
      free_.pop_back();
      places_[at].emplace(key, V{});
    } else {
      at = places_.size();
      places_.emplace_back(std::in_place, key, V{});
    }
    index_.emplace(key, at);
    return places_[at]->second;
  }
  void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }

  V* find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &places_[it->second]->second;
  }
  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &places_[it->second]->second;
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }

  // Frees the key's place for the next new key.
  bool erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    places_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  std::vector<K> keys() const {
    std::vector<K> out;
    out.reserve(size());
    for (const auto& [k, v] : *this) out.push_back(k);
    return out;
  }

  void reserve(std::size_t n) { places_.reserve(n); }
  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  // Forgets the free places too: the next key starts the row again.
  void clear() {
    places_.clear();
    free_.clear();
    index_.clear();
  }

  iterator begin() { return iterator(&places_, 0); }
  iterator end() { return iterator(&places_, places_.size()); }
  const_iterator begin() const { return const_iterator(&places_, 0); }
  const_iterator end() const { return const_iterator(&places_, places_.size()); }

 private:
  std::vector<std::optional<entry>> places_;
  std::vector<std::size_t> free_;  // freed places, the most recent last
  std::map<K, std::size_t> index_;
};

}  // namespace grotto
