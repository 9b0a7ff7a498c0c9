/*
 * Converts between calendar fields and a signed count of wall milliseconds, formats and parses
 * time stamps, and keeps the run's clock. Date arithmetic goes through days_from_civil and its
 * inverse, which must agree on the epoch. use_real or use_headless picks the time source;
 * begin_frame then moves a headless clock on, and now, real_seconds and the stopwatches read the
 * result.
 */
#include "platform/runtime/clock.hpp"

#include <charconv>
#include <cmath>
#include <ctime>

#include "platform/runtime/runtime.hpp"

namespace grotto::platform {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t days_from_civil(int y, int m, int d) {
  // Counts January and February as months 10 and 11 of the year before, so the leap day falls at
  // the end of the counted year and needs no case of its own.
  y -= m <= 2;
  // Rounds towards minus infinity, which plain division would not: year -1 gives era -1 and year
  // 399 within it.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days so that dividing by 365 gives the year of the era. The last term
  // matters on the era's last day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000
  // would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// Pads with zeros to the width without cutting longer numbers; the sign comes in front and is not
// counted, so -5 at width 4 gives -0005.
void put(std::string& out, int value, int width) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value < 0 ? -value : value);
  int len = static_cast<int>(r.ptr - buf);
  if (value < 0) out += '-';
  for (int i = len; i < width; ++i) out += '0';
  out.append(buf, r.ptr);
}

// The local calendar fields are fed back through to_wall_ms, so the result counts local wall time,
// not UTC, and from_wall_ms shows it unchanged.
std::int64_t real_wall_ms() {
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  DateTime t{
      local.tm_year + 1900, local.tm_mon + 1,           local.tm_mday, local.tm_hour, local.tm_min,
      local.tm_sec,         static_cast<int>(ms % 1000)};
  return to_wall_ms(t);
}

}  // namespace

std::int64_t to_wall_ms(const DateTime& t) {
  std::int64_t days = days_from_civil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + t.second * 1000 + t.millisecond;
}

DateTime from_wall_ms(std::int64_t ms) {
  // Rounds the day down for times before 1970 so that the rest is never negative: -1 ms gives day
  // -1 and rest 86399999, which is 23:59:59.999.
  std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  std::int64_t rest = ms - days * 86400000;
  DateTime t;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

std::string format_time(std::string_view pattern, const DateTime& t) {
  std::string out;
  std::size_t i = 0;
  auto at = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
  while (i < pattern.size()) {
    if (at("yyyy")) {
      put(out, t.year, 4), i += 4;
    } else if (at("yy")) {
      put(out, t.year % 100, 2), i += 2;
    } else if (at("MM")) {
      put(out, t.month, 2), i += 2;
    } else if (at("dd")) {
      put(out, t.day, 2), i += 2;
    } else if (at("HH")) {
      put(out, t.hour, 2), i += 2;
    } else if (at("hh")) {
      int h = t.hour % 12;
      put(out, h == 0 ? 12 : h, 2), i += 2;
    } else if (at("mm")) {
      put(out, t.minute, 2), i += 2;
    } else if (at("ss")) {
      put(out, t.second, 2), i += 2;
    } else if (at("fff")) {
      put(out, t.millisecond, 3), i += 3;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

std::optional<DateTime> parse_date_time(std::string_view text) {
  // Fixed layout: "YYYY-MM-DD HH:MM:SS" with an optional ".fff".
  auto number = [&](std::size_t pos, std::size_t len, int& v) {
    if (pos + len > text.size()) return false;
    // from_chars would take a minus sign, so the digits are checked first; this also spares the
    // hour, minute and second a lower bound below.
    for (std::size_t k = pos; k < pos + len; ++k)
      if (text[k] < '0' || text[k] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + len, v);
    return true;
  };
  auto sep = [&](std::size_t pos, char c) { return pos < text.size() && text[pos] == c; };
  DateTime t;
  if (!(number(0, 4, t.year) && sep(4, '-') && number(5, 2, t.month) && sep(7, '-') &&
        number(8, 2, t.day) && sep(10, ' ') && number(11, 2, t.hour) && sep(13, ':') &&
        number(14, 2, t.minute) && sep(16, ':') && number(17, 2, t.second)))
    return std::nullopt;
  if (text.size() == 19) {
    t.millisecond = 0;
  } else if (!(text.size() == 23 && sep(19, '.') && number(20, 3, t.millisecond))) {
    return std::nullopt;
  }
  // The month is tested first because days_in_month uses it as a table index.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

Clock::Clock() : real_start_(steady::now()) {}

void Clock::use_real() {
  headless_ = false;
  started_frames_ = false;
  real_start_ = steady::now();
  frame_time_ = headless_frame_time;
}

void Clock::use_headless(std::optional<DateTime> start) {
  headless_ = true;
  started_frames_ = false;
  headless_start_ms_ = start ? to_wall_ms(*start) : real_wall_ms();
  headless_elapsed_ = 0;
  frame_time_ = headless_frame_time;
}

void Clock::begin_frame(float measured_seconds) {
  if (headless_) {
    // The first frame runs at the start time; each later one a frame time further.
    if (started_frames_) headless_elapsed_ += headless_frame_time;
    frame_time_ = headless_frame_time;
  } else {
    // A NaN or negative measurement counts as no time, and a long stall is cut: 2 s becomes 1/3 s.
    if (!std::isfinite(measured_seconds) || measured_seconds < 0) measured_seconds = 0;
    frame_time_ = measured_seconds > max_frame_time ? max_frame_time : measured_seconds;
  }
  started_frames_ = true;
}

DateTime Clock::now() const {
  if (!headless_) return from_wall_ms(real_wall_ms());
  // The small addend keeps a sum that rounding left just under a whole millisecond from losing it:
  // 41.9999999 ms counts as 42.
  return from_wall_ms(headless_start_ms_ +
                      static_cast<std::int64_t>(std::floor(headless_elapsed_ * 1000.0 + 1e-6)));
}

double Clock::real_seconds() const {
  if (headless_) return headless_elapsed_;
  return std::chrono::duration<double>(steady::now() - real_start_).count();
}

void Stopwatch::start() {
  // Starting twice must not move started_at_, or the time run so far would be lost.
  if (running_) return;
  running_ = true;
  started_at_ = runtime().clock.real_seconds();
}

void Stopwatch::stop() {
  if (!running_) return;
  accumulated_ += runtime().clock.real_seconds() - started_at_;
  running_ = false;
}

void Stopwatch::reset() {
  running_ = false;
  accumulated_ = 0;
}

std::int64_t Stopwatch::elapsed_ms() const {
  double s = accumulated_;
  if (running_) s += runtime().clock.real_seconds() - started_at_;
  return static_cast<std::int64_t>(std::floor(s * 1000.0 + 1e-6));
}

}  // namespace grotto::platform
