// The anchored lines of scripted input: "+N" after the line before, "box" (by picture, result or
// prefix, clicked at its centre, each wait once), "tap until box", the repeat block, the time-out,
// "quit", and FRAME lines after an anchored one; files of FRAME lines alone keep their frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/input.hpp"
#include "platform/runtime/log.hpp"

namespace grotto::platform {
namespace {

using Box = InputScript::OfferedBox;

// Plays a script frame by frame over a 1280 x 720 screen (logical units are pixels) and records,
// per frame, the keys that went down and up and where the pointer was.
class Player {
 public:
  explicit Player(const std::string& text) {
    std::string error;
    auto parsed = InputScript::parse(text, "s.input", &error);
    EXPECT_TRUE(parsed) << error;
    if (parsed) script = std::move(*parsed);
    script.set_box_lister([this] { return offer(frame); });
  }
  // The boxes on offer as the script asks at the start of `frame`.
  std::function<std::vector<Box>(std::uint64_t)> offer = [](std::uint64_t) {
    return std::vector<Box>{};
  };
  void run(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
      ++frame;
      input.begin_frame();
      script.apply(frame, input);
      for (const auto& k : input.keys_down())
        log.push_back(std::to_string(frame) + " " + k + " down");
      for (const auto& k : input.keys_up()) log.push_back(std::to_string(frame) + " " + k + " up");
      pointers.push_back(input.pointer());
    }
  }
  InputState::Point pointer_at(std::uint64_t f) const { return pointers.at(f - 1); }

  InputScript script;
  InputState input;
  std::uint64_t frame = 0;
  std::vector<std::string> log;
  std::vector<InputState::Point> pointers;
};

Box title_box(std::uint64_t wait = 1) {
  return {"下のメニュータイトル_はじめから_クリック", "メニュー＿はじめから", 180, 55, wait};
}

TEST(InputScriptAnchored, RelativeLinesCountFromTheFrameTheLineBeforeActedIn) {
  Player p("10 key A down\n+5 key A up\n+0 key B down\n+1 key B up\n");
  p.run(20);
  EXPECT_EQ(p.log, (std::vector<std::string>{"10 A down", "15 B down", "15 A up", "16 B up"}));

  Player first("+3 key C down\n");  // the first line counts from frame 0
  first.run(5);
  EXPECT_EQ(first.log, std::vector<std::string>{"3 C down"});
}

TEST(InputScriptAnchored, BoxIsClickedAtItsCentreInTheFrameThatSeesIt) {
  struct Case {
    const char* line;
    bool clicks;
  };
  const Case cases[] = {
      {"box 下のメニュータイトル_はじめから_クリック", true},  // by picture
      {"box メニュー＿はじめから", true},                      // by left-click result
      {"box メニュー＿*", true},                               // by prefix
      {"box 下のメニュー*", true},
      {"box メニュー＿", false},  // a name is matched whole
      {"box メニュー＿つづきから", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Player p(std::string(c.line) + " within 100\n+2 key Z down\n");
    p.offer = [](std::uint64_t f) {
      return f >= 8 ? std::vector<Box>{title_box()} : std::vector<Box>{};
    };
    p.run(12);
    if (c.clicks) {
      EXPECT_EQ(p.log, (std::vector<std::string>{"8 Mouse0 down", "9 Mouse0 up", "10 Z down"}));
      EXPECT_FLOAT_EQ(p.pointer_at(8).x, 180);
      EXPECT_FLOAT_EQ(p.pointer_at(8).y, 55);
    } else {
      EXPECT_TRUE(p.log.empty());
    }
  }
}

TEST(InputScriptAnchored, BoxTakesItsButtonAndClicksEachWaitOnce) {
  Player p("box メニュー＿はじめから right\nbox メニュー＿はじめから\n");
  // One wait from frame 3 to 6, a new one (its answer to the first click came) from frame 10.
  p.offer = [](std::uint64_t f) {
    if (f >= 3 && f <= 6) return std::vector<Box>{title_box(1)};
    if (f >= 10) return std::vector<Box>{title_box(2)};
    return std::vector<Box>{};
  };
  p.run(12);
  EXPECT_EQ(p.log, (std::vector<std::string>{"3 Mouse1 down", "4 Mouse1 up", "10 Mouse0 down",
                                             "11 Mouse0 up"}));
}

TEST(InputScriptAnchored, TapUntilBoxClicksEveryKFramesUntilTheBoxIsOffered) {
  Player p(
      "5 key A down\ntap until box メニュー＿* every 4 at 100 200\nbox メニュー＿はじめから\n");
  p.offer = [](std::uint64_t f) {
    return f >= 15 ? std::vector<Box>{title_box()} : std::vector<Box>{};
  };
  p.run(18);
  EXPECT_EQ(p.log, (std::vector<std::string>{"5 A down", "5 Mouse0 down", "6 Mouse0 up",
                                             "9 Mouse0 down", "10 Mouse0 up", "13 Mouse0 down",
                                             "14 Mouse0 up", "15 Mouse0 down", "16 Mouse0 up"}));
  EXPECT_FLOAT_EQ(p.pointer_at(9).x, 100);
  EXPECT_FLOAT_EQ(p.pointer_at(9).y, 200);
  EXPECT_FLOAT_EQ(p.pointer_at(15).x, 180);  // the box line, in the frame the tapping ended

  Player plain("tap until box X\n");  // defaults: every 30 frames at the centre
  plain.run(61);
  EXPECT_EQ(plain.log, (std::vector<std::string>{"1 Mouse0 down", "2 Mouse0 up", "31 Mouse0 down",
                                                 "32 Mouse0 up", "61 Mouse0 down"}));
  EXPECT_FLOAT_EQ(plain.pointer_at(1).x, 640);
  EXPECT_FLOAT_EQ(plain.pointer_at(1).y, 360);
}

TEST(InputScriptAnchored, ALineWaitingTooLongEndsTheRunWithStatusOneNamingLineAndBoxes) {
  LogCapture log;
  Player p("# wait\n10 key A down\nbox メニュー＿ない within 20\n+0 key B down\n");
  p.offer = [](std::uint64_t) { return std::vector<Box>{title_box()}; };
  p.run(29);
  EXPECT_FALSE(p.script.quit_request());
  p.run(1);  // frame 30: 20 frames after the line became due in frame 10
  ASSERT_TRUE(p.script.quit_request());
  EXPECT_EQ(*p.script.quit_request(), 1);
  ASSERT_EQ(log.error_count(), 1u);
  EXPECT_EQ(log.lines()[0].text,
            "s.input:3: still waiting after 20 frames for the box \"メニュー＿ない\"; on offer: "
            "下のメニュータイトル_はじめから_クリック (\"メニュー＿はじめから\")");

  LogCapture none;
  Player r("tap until box Y\n");
  r.run(InputScript::default_within + 1);
  ASSERT_TRUE(r.script.quit_request());
  EXPECT_EQ(none.count_containing("s.input:1: still waiting after 9000 frames for the box \"Y\"; "
                                  "no box on offer"),
            1u);
}

TEST(InputScriptAnchored, QuitEndsTheRunAfterItsFrameWithStatusZero) {
  Player fixed("5 key A down\n+2 quit\n");
  fixed.run(6);
  EXPECT_FALSE(fixed.script.quit_request());
  fixed.run(1);
  ASSERT_TRUE(fixed.script.quit_request());
  EXPECT_EQ(*fixed.script.quit_request(), 0);

  Player anchored("box メニュー＿はじめから\nquit\n");
  anchored.offer = [](std::uint64_t f) {
    return f >= 4 ? std::vector<Box>{title_box()} : std::vector<Box>{};
  };
  anchored.run(3);
  EXPECT_FALSE(anchored.script.quit_request());
  anchored.run(1);  // the click and the quit in frame 4
  EXPECT_EQ(anchored.script.quit_request(), 0);
  EXPECT_EQ(anchored.log, std::vector<std::string>{"4 Mouse0 down"});
}

TEST(InputScriptAnchored, FrameLinesAfterAnAnchoredLineWaitForIt) {
  struct Case {
    std::uint64_t offered;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // The box came before frame 20: the frame line keeps its frame.
      {5, {"5 Mouse0 down", "6 Mouse0 up", "20 A down", "21 A up"}},
      // It came after: the frame line acts at once, in the frame of the click.
      {30, {"30 Mouse0 down", "30 A down", "31 Mouse0 up", "31 A up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    Player p("box X\n20 key A down\n+1 key A up\n");
    p.offer = [&c](std::uint64_t f) {
      return f >= c.offered ? std::vector<Box>{{"X", "", 1, 1, 1}} : std::vector<Box>{};
    };
    p.run(40);
    EXPECT_EQ(p.log, c.log);
  }
}

// A battle of unknown length: each turn a wait offers the folder "F", then one the card "C"; after
// the third turn the result scene offers "E", which ends the block without a click.
TEST(InputScriptAnchored, ARepeatBlockPlaysItsLinesUntilItsBoxIsOffered) {
  Player p(
      "box S\n"
      "repeat until box E\n"
      "box F\n"
      "+2 box C\n"
      "end\n"
      "+3 key A down\n"
      "box E\n");
  p.offer = [](std::uint64_t f) {
    auto one = [](const char* name, std::uint64_t wait) {
      return std::vector<Box>{{name, "", static_cast<float>(wait), 1, wait}};
    };
    if (f == 2) return one("S", 1);
    // Turn k: the folder from frame 10k, the card from 10k + 3 (a new wait each).
    for (std::uint64_t k = 1; k <= 3; ++k) {
      if (f >= 10 * k && f < 10 * k + 3) return one("F", 10 * k);
      if (f >= 10 * k + 3 && f < 10 * k + 6) return one("C", 10 * k + 3);
    }
    if (f >= 40) return one("E", 40);
    return std::vector<Box>{};
  };
  p.run(50);
  EXPECT_EQ(p.log,
            (std::vector<std::string>{"2 Mouse0 down", "3 Mouse0 up",                      // S
                                      "10 Mouse0 down", "11 Mouse0 up", "13 Mouse0 down",  // turn 1
                                      "14 Mouse0 up", "20 Mouse0 down", "21 Mouse0 up",    // turn 2
                                      "23 Mouse0 down", "24 Mouse0 up", "30 Mouse0 down",  // turn 3
                                      "31 Mouse0 up", "33 Mouse0 down", "34 Mouse0 up", "43 A down",
                                      "43 Mouse0 down", "44 Mouse0 up"}));  // past the block
  EXPECT_FLOAT_EQ(p.pointer_at(20).x, 20);                                  // turn 2's folder
  EXPECT_FALSE(p.script.quit_request());
  EXPECT_TRUE(p.script.spent(50));

  // Offered at once, the end box skips the block.
  Player none("repeat until box E\nbox F\nend\nbox E\n");
  none.offer = [](std::uint64_t f) {
    return f >= 5 ? std::vector<Box>{{"E", "", 1, 1, 1}, {"F", "", 2, 1, 1}} : std::vector<Box>{};
  };
  none.run(8);
  EXPECT_EQ(none.log, (std::vector<std::string>{"5 Mouse0 down", "6 Mouse0 up"}));
  EXPECT_FLOAT_EQ(none.pointer_at(5).x, 1);
}

TEST(InputScriptAnchored, ARepeatWaitingTooLongNamesBothBoxes) {
  LogCapture log;
  Player p("repeat until box E within 5\nbox F*\nend\n");
  p.run(6);
  ASSERT_EQ(p.script.quit_request(), 1);
  EXPECT_EQ(
      log.count_containing(
          "s.input:1: still waiting after 5 frames for the box \"E\" or \"F*\"; no box on offer"),
      1u);
}

TEST(InputScriptAnchored, FilesOfFrameLinesKeepTheirFramesInAnyOrder) {
  Player p("40 click 10 20\n30 key A down\n31 key A up\n");
  p.run(45);
  EXPECT_EQ(p.log,
            (std::vector<std::string>{"30 A down", "31 A up", "40 Mouse0 down", "41 Mouse0 up"}));
  EXPECT_EQ(p.script.last_frame(), 41u);
  EXPECT_FALSE(p.script.quit_request());
}

TEST(InputScriptAnchored, ErrorsOfTheNewLinesNameFileAndLine) {
  struct Row {
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"box", "s.input:1: expected: box NAME [left|right|middle] [within F]"},
      {"\nbox X within", "s.input:2: within needs a whole number of frames from 1"},
      {"box X within 0", "s.input:1: within needs a whole number of frames from 1"},
      {"box X sideways", "s.input:1: expected: box NAME [left|right|middle] [within F], not"},
      {"tap box X", "s.input:1: expected: tap until box NAME [every K] [at X Y]"},
      {"tap until box X every", "s.input:1: every needs a whole number of frames from 1"},
      {"tap until box X at 1", "s.input:1: the tap position must be two numbers"},
      {"tap until box X at 1 2 every 3", "s.input:1: expected: tap until box NAME"},
      {"quit now", "s.input:1: expected: quit"},
      {"+x key A down", "s.input:1: the frame must be a whole number from 1 (or +N)"},
      {"+", "s.input:1: the frame must be a whole number from 1 (or +N)"},
      {"key A down", "s.input:1: the frame must be a whole number from 1 (or +N)"},
      {"1 key A down\n+18446744073709551615 key A up", "s.input:2: +18446744073709551615 goes"},
      {"repeat box X\nbox X\nend", "s.input:1: expected: repeat until box NAME [within F]"},
      {"repeat until box X within\nbox X\nend", "s.input:1: within needs a whole number"},
      {"repeat until box X now\nbox X\nend", "s.input:1: expected: repeat until box NAME"},
      {"repeat until box X\n+5 key A down\nend", "s.input:2: the first line of a repeat block"},
      {"repeat until box X\nend", "s.input:2: the first line of a repeat block must be a box"},
      {"repeat until box X\nbox Y\nrepeat until box Z", "s.input:3: repeat blocks do not nest"},
      {"box Y\nend", "s.input:2: end without repeat"},
      {"box Y\nend now", "s.input:2: expected: end"},
      {"\nrepeat until box X\nbox Y\n", "s.input:2: repeat without end"},
  };
  for (const Row& r : rows) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(r.text, "s.input", &error)) << r.text;
    EXPECT_EQ(error.rfind(r.error, 0), 0u) << r.text << "\n" << error;
  }
}

}  // namespace
}  // namespace grotto::platform
