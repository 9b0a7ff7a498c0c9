/*
 * Wraps PCRE2 for UTF-8 text behind immutable, shared Pattern objects. Pattern::get() compiles a
 * source once and keeps the result in a process-wide map that has no lock. Searches for all
 * matches run through each_match(), which hands the offsets of each match to a callback; find_all,
 * count, replace_all and split differ only in what that callback collects. Each search creates its
 * own match data, so a Pattern does not change after construction.
 */
#include "platform/text/pattern.hpp"

// Must come before pcre2.h: it selects the 8-bit functions behind the unsuffixed pcre2_ names.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <unordered_map>

#include "platform/text/utf8.hpp"

namespace grotto::platform {

// Keeps PCRE2 types out of the class declaration. The Pattern owns both this object and the
// compiled code in it, and its destructor frees them.
struct Pattern::Code {
  pcre2_code* code = nullptr;
};

namespace {

// Patterns come from data tables and scripts; the set is small but not bounded by the code.
constexpr std::size_t kCacheLimit = 1024;

struct Cache {
  std::unordered_map<std::string, std::shared_ptr<const Pattern>> entries;
};

Cache& cache() {
  static Cache c;
  return c;
}

struct MatchData {
  // Sized from the pattern, so the offset vector has a pair for each of its groups and any group
  // number up to groups_ can be read.
  explicit MatchData(const pcre2_code* code)
      : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  pcre2_match_data* data;
};

std::string error_text(int code) {
  PCRE2_UCHAR buffer[256];
  int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  if (n < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

}  // namespace

Pattern::Pattern(std::string source, Code* code, int groups)
    : source_(std::move(source)), code_(code), groups_(groups) {}

Pattern::~Pattern() {
  pcre2_code_free(code_->code);
  delete code_;
}

std::shared_ptr<const Pattern> Pattern::get(std::string_view source, std::string* error) {
  Cache& c = cache();
  std::string key(source);
  // Only successful compiles are stored, so a faulty source is compiled again, and reports its
  // error again, on each call.
  if (auto it = c.entries.find(key); it != c.entries.end()) return it->second;

  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  pcre2_set_newline(context, PCRE2_NEWLINE_LF);
  int code_error = 0;
  PCRE2_SIZE error_offset = 0;
  pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(key.data()), key.size(),
                                       PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &code_error,
                                       &error_offset, context);
  pcre2_compile_context_free(context);
  if (compiled == nullptr) {
    if (error) {
      // PCRE2 reports the offset in bytes; the message counts characters.
      std::size_t at = utf8::length(std::string_view(key).substr(0, error_offset));
      *error = error_text(code_error) + " at character " + std::to_string(at);
    }
    return nullptr;
  }
  // JIT is an optimisation only: a build or machine without it matches through the interpreter.
  pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);
  uint32_t groups = 0;
  pcre2_pattern_info(compiled, PCRE2_INFO_CAPTURECOUNT, &groups);

  // A full cache is emptied as a whole, with no order of use to track. Patterns already handed out
  // live on through their shared_ptr.
  if (c.entries.size() >= kCacheLimit) c.entries.clear();
  std::shared_ptr<const Pattern> pattern(
      new Pattern(key, new Code{compiled}, static_cast<int>(groups)));
  c.entries.emplace(std::move(key), pattern);
  return pattern;
}

void Pattern::clear_cache() {
  cache().entries.clear();
}

std::size_t Pattern::cache_size() {
  return cache().entries.size();
}

// Calls visit(ovector) for every non-overlapping match. After an empty match the next attempt
// at the same place must be non-empty; failing that, the search moves on by one character.
template <class Visit>
void Pattern::each_match(std::string_view text, Visit&& visit) const {
  MatchData md(code_->code);
  auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  std::size_t start = 0;
  uint32_t options = 0;
  // `start` may equal the size, so that an empty match at the very end is found.
  while (start <= text.size()) {
    int rc = pcre2_match(code_->code, subject, text.size(), start, options, md.data, nullptr);
    // No non-empty match begins here after the empty one, so step over a whole character and
    // search normally again. "a*" on "baa" thus yields 0-0, 1-3 and 3-3.
    if (rc == PCRE2_ERROR_NOMATCH && options != 0) {
      if (start >= text.size()) break;
      start += utf8::char_size(text, start);
      options = 0;
      continue;
    }
    // No match ends the scan, and so does a matching error such as an exceeded limit; matches
    // already visited stand.
    if (rc < 0) break;
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
    if (!visit(ov)) return;
    if (ov[1] == ov[0]) {
      options = PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED;
    } else {
      options = 0;
    }
    start = ov[1];
  }
}

bool Pattern::find(std::string_view text, std::size_t start, std::vector<Span>* groups) const {
  if (start > text.size()) return false;
  MatchData md(code_->code);
  int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start,
                       0, md.data, nullptr);
  if (rc < 0) return false;
  if (groups) {
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
    groups->clear();
    for (int g = 0; g <= groups_; ++g) {
      // rc is one more than the highest group that was set, so later groups count as unset. The
      // result has groups_ + 1 entries in either case.
      if (g < rc && ov[2 * g] != PCRE2_UNSET) {
        groups->push_back({ov[2 * g], ov[2 * g + 1]});
      } else {
        groups->push_back({ov[0], ov[0]});
      }
    }
  }
  return true;
}

std::vector<Pattern::Span> Pattern::find_all(std::string_view text) const {
  std::vector<Span> spans;
  each_match(text, [&](PCRE2_SIZE* ov) {
    spans.push_back({ov[0], ov[1]});
    return true;
  });
  return spans;
}

int Pattern::count(std::string_view text) const {
  int n = 0;
  each_match(text, [&](PCRE2_SIZE*) {
    ++n;
    return true;
  });
  return n;
}

namespace {

// One piece of a parsed replacement: literal text, or a group number (group >= 0).
struct Piece {
  std::string text;
  int group = -1;
};

// Splits the replacement into pieces once, before the scan, and lets through only group numbers
// from 0 to `groups`, so replace_all can index the offsets without checking.
std::vector<Piece> parse_replacement(std::string_view r, int groups) {
  std::vector<Piece> pieces;
  auto literal = [&](std::string_view s) {
    // Literals in a row are merged into one piece; a new one starts only at the beginning or after
    // a group.
    if (pieces.empty() || pieces.back().group >= 0) pieces.push_back({});
    pieces.back().text += s;
  };
  std::size_t i = 0;
  while (i < r.size()) {
    std::size_t dollar = r.find('$', i);
    if (dollar == std::string_view::npos) {
      literal(r.substr(i));
      break;
    }
    literal(r.substr(i, dollar - i));
    i = dollar + 1;
    if (i < r.size() && r[i] == '$') {
      literal("$");
      ++i;
      continue;
    }
    if (i < r.size() && r[i] == '{') {
      std::size_t close = r.find('}', i + 1);
      std::string_view digits =
          close == std::string_view::npos ? std::string_view() : r.substr(i + 1, close - i - 1);
      // Nine digits at most keep std::stoi within the range of int.
      bool ok = !digits.empty() && digits.size() <= 9 &&
                digits.find_first_not_of("0123456789") == std::string_view::npos;
      if (ok) {
        int g = std::stoi(std::string(digits));
        if (g <= groups) {
          pieces.push_back({"", g});
          i = close + 1;
          continue;
        }
      }
      // Only the "$" is consumed. `i` still points at "{", so the rest is copied as ordinary text.
      literal("$");
      continue;
    }
    // "$" followed by digits: the longest run of digits that names a group.
    int best = -1;
    std::size_t best_end = i;
    long value = 0;
    for (std::size_t j = i; j < r.size() && r[j] >= '0' && r[j] <= '9'; ++j) {
      value = value * 10 + (r[j] - '0');
      // Stopping here also keeps `value` from overflowing on a long run of digits. For "$12" with
      // one group, 1 is accepted and 12 is not, so the "2" stays literal.
      if (value > groups) break;
      best = static_cast<int>(value);
      best_end = j + 1;
    }
    if (best >= 0) {
      pieces.push_back({"", best});
      i = best_end;
    } else {
      literal("$");
    }
  }
  return pieces;
}

}  // namespace

std::string Pattern::replace_all(std::string_view text, std::string_view replacement) const {
  std::vector<Piece> pieces = parse_replacement(replacement, groups_);
  std::string out;
  out.reserve(text.size());
  std::size_t last = 0;
  each_match(text, [&](PCRE2_SIZE* ov) {
    out.append(text.substr(last, ov[0] - last));
    for (const Piece& p : pieces) {
      if (p.group < 0) {
        // PCRE2 marks groups that took no part as unset, including those after the last one
        // matched; they insert nothing.
        out += p.text;
      } else if (ov[2 * p.group] != PCRE2_UNSET) {
        out.append(text.substr(ov[2 * p.group], ov[2 * p.group + 1] - ov[2 * p.group]));
      }
    }
    last = ov[1];
    return true;
  });
  out.append(text.substr(last));
  return out;
}

std::vector<std::string> Pattern::split(std::string_view text) const {
  std::vector<std::string> pieces;
  std::size_t last = 0;
  each_match(text, [&](PCRE2_SIZE* ov) {
    // For "a,,b" split at ",", the matches 1-2 and 2-3 add "a" and "", and the tail after the loop
    // adds "b".
    pieces.emplace_back(text.substr(last, ov[0] - last));
    last = ov[1];
    return true;
  });
  pieces.emplace_back(text.substr(last));
  return pieces;
}

}  // namespace grotto::platform
