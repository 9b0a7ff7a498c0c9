// UTF-8 text by code point: the one place that counts, indexes and cuts characters.
//
// A character is one Unicode code point. A byte that does not start a well-formed sequence
// (a stray continuation byte, a truncated or overlong sequence, an encoded surrogate) counts
// as one character of its own, so every function here accepts any bytes and never reads past
// the end of the text. Non-BMP code points count one. Here: length, the byte offset of an index,
// cuts (substr, head, tail, at), decode and append of one code point, the chars iteration.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grotto::platform::utf8 {

// Stands for an ill-formed byte when a code point is asked for.
inline constexpr char32_t kInvalid = 0xFFFD;

// Byte length of the character that starts at `pos` (1 for an ill-formed byte, 0 at the end).
std::size_t char_size(std::string_view text, std::size_t pos);

// Decodes the character at `pos` and moves `pos` past it; kInvalid for an ill-formed byte.
// At or past the end it returns 0 and leaves `pos` alone.
char32_t decode(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `cp`; a surrogate or a value above U+10FFFF appends U+FFFD.
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);

// Number of characters.
std::size_t length(std::string_view text);

// Byte offset of character `index`; the text's size when `index` is at or past the end.
std::size_t offset(std::string_view text, std::size_t index);

// `count` characters starting at character `index`, clamped to the text.
std::string_view substr(std::string_view text, std::size_t index,
                        std::size_t count = std::string_view::npos);

// The first `count` characters and the last `count` characters, clamped to the text.
std::string_view head(std::string_view text, std::size_t count);
std::string_view tail(std::string_view text, std::size_t count);

// Character `index` as its bytes ("" past the end).
std::string_view at(std::string_view text, std::size_t index);

// True when every byte belongs to a well-formed sequence.
bool valid(std::string_view text);

// Iterates the characters of a text as views of their bytes:
//   for (std::string_view ch : utf8::chars(text)) ...
class chars {
 public:
  class iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(std::string_view text, std::size_t pos)
        : text_(text), pos_(pos), size_(char_size(text, pos)) {}
    std::string_view operator*() const { return text_.substr(pos_, size_); }
    iterator& operator++() {
      pos_ += size_;
      size_ = char_size(text_, pos_);
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& other) const { return pos_ == other.pos_; }
    // Byte offset of the current character.
    std::size_t position() const { return pos_; }

   private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
  };

  explicit chars(std::string_view text) : text_(text) {}
  iterator begin() const { return iterator(text_, 0); }
  iterator end() const { return iterator(text_, text_.size()); }

 private:
  std::string_view text_;
};

}  // namespace grotto::platform::utf8
