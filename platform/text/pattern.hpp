// Regular expressions over UTF-8 text (PCRE2: UTF and UCP, invalid UTF-8 subjects allowed,
// newline LF, JIT): find, find_all, count, replace_all ("$1", "${1}", "$$"; a "$" naming no group
// stays as written) and split, which keeps empty pieces.
//
// Syntax: Perl-compatible, with "." not matching "\n" (newline is LF), lazy repeats ("*?"),
// numbered groups, and Unicode-aware "\d", "\w", "\s". A subject text may hold ill-formed
// UTF-8; it is matched, never rejected. Compiled patterns are cached by their source text.
//
// Nothing here throws: a pattern that does not compile yields no Pattern and an error text
// that the caller reports.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::platform {

class Pattern {
 public:
  struct Span {
    std::size_t begin = 0;  // byte offsets
    std::size_t end = 0;
  };

  // The compiled form of `source` (cached). Null when it does not compile; `error`, when given,
  // then receives a message naming the fault and its character position.
  static std::shared_ptr<const Pattern> get(std::string_view source, std::string* error = nullptr);

  // Drops every cached pattern (tests, and memory pressure).
  static void clear_cache();
  static std::size_t cache_size();

  const std::string& source() const { return source_; }
  int group_count() const { return groups_; }

  // First match at or after byte `start`; `groups` (when given) receives the whole match and
  // every group, an unset group as an empty span at the match's start.
  bool find(std::string_view text, std::size_t start = 0,
            std::vector<Span>* groups = nullptr) const;

  // Every non-overlapping match, left to right (an empty match never repeats at one place).
  std::vector<Span> find_all(std::string_view text) const;

  int count(std::string_view text) const;

  // Every match replaced. In `replacement`, "$n" and "${n}" insert group n ("$0" the whole
  // match, an unset group nothing), "$$" inserts "$"; a "$" that names no group stays as
  // written, so data texts can be passed as they are. Of "$12" with one group, "$1" is taken.
  std::string replace_all(std::string_view text, std::string_view replacement) const;

  // The texts before the first match, between matches and after the last; adjacent matches and
  // matches at either end give empty pieces; a text without a match gives itself.
  std::vector<std::string> split(std::string_view text) const;

  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;
  ~Pattern();

 private:
  struct Code;
  Pattern(std::string source, Code* code, int groups);
  template <class Visit>
  void each_match(std::string_view text, Visit&& visit) const;

  std::string source_;
  Code* code_;
  int groups_;
};

}  // namespace grotto::platform
