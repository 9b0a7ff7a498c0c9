#pragma once

// A core test whose debug log lines are written (debag_flag 1) and captured.

#include <string>

#include "core_fixture.hpp"

namespace grotto::testing {

class StrLog : public CoreFixture {
 protected:
  StrLog() { d::debag_flag = 1; }

  std::size_t lines() const { return log.lines().size(); }
  // Whether line `i` carries exactly `msg` as its message.
  bool message(std::size_t i, const std::string& msg) const {
    return i < log.lines().size() &&
           log.lines()[i].text.find(") " + msg + ":<<<") != std::string::npos;
  }
  bool error(std::size_t i) const {
    return i < log.lines().size() && log.lines()[i].level == platform::LogLevel::error;
  }

  platform::LogCapture log;
};

}  // namespace grotto::testing
