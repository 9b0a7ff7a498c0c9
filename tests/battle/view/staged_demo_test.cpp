// The demo battles staged on the drawing screen as `--battle NAME --staged` plays them ("超加速"
// held), watched frame by frame as a player sees them: every floating text (the damage of a hit,
// a miss) stays inside the visible frame, opaque and drawn, long enough to be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/rules/battele_demo.hpp"
#include "picture/chara_cach.hpp"
#include "picture/pic.hpp"
#include "picture/pic_cach.hpp"
#include "platform/files/file_system.hpp"
#include "platform/files/image_file.hpp"
#include "platform/render/scene.hpp"
#include "tests/battle/view/view_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec2;

struct box {
  float left, bottom, right, top;
};

// The screen box of a picture: the extremes of its eight side points.
box screen_box(const std::string& name) {
  box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (int pivot = 1; pivot <= 8; ++pivot) {
    const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

bool inside_screen(const box& b) {
  return b.left >= 0 && b.bottom >= 0 && b.right <= 1280 && b.top <= 720 && b.right > b.left &&
         b.top > b.bottom;
}

std::string text_of(const std::string& name) {
  const picture::pic_cach* e = picture::pic_cach_list.find(name);
  const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
  return t ? t->text : std::string();
}

class StagedDemo : public testing::BattleRunFixture {
 protected:
  ~StagedDemo() override { battele_print_base::hooks = {}; }

  // Plays the demo battle `name` for seed 7 as the staged run does, calling `each_frame` after
  // every frame; the transcript's lines are kept in `transcript`.
  void play(const std::string& name, const std::function<void(battele&, int)>& each_frame) {
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
    std::string error;
    const std::optional<battele_demo::row> row = battele_demo::read(name, &error);
    ASSERT_TRUE(row) << error;
    rt.random.reseed(7);
    std::shared_ptr<battele> demo =
        battele_demo::make(*row, [&](const std::string& line) { transcript.push_back(line); });
    sub::kasoku = 100;
    platform::Task<void> task = demo->main();
    for (frame = 0; frame < 200000 && !task.done(); ++frame) {
      rt.run_frames(1);
      each_frame(*demo, frame);
    }
    ASSERT_TRUE(task.done());
    task.get();
    demo->end();
    rt.run_frames(70);
  }

  std::vector<std::string> transcript;
  int frame = 0;
};

// One floating text as the frames showed it.
struct seen_text {
  std::string name, text;
  int first = -1;      // the frame it appeared in
  int readable = 0;    // frames inside the screen at alpha 0.5 or more
  bool drawn = false;  // hiding it changed the screen's pixels inside its box
};

// Pixels inside `b` that differ between two shots of the screen.
int differing_pixels(const platform::Bitmap& a, const platform::Bitmap& c, const box& b) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(b.bottom)); y < std::min(720, static_cast<int>(b.top));
       ++y) {
    for (int x = std::max(0, static_cast<int>(b.left));
         x < std::min(1280, static_cast<int>(b.right)); ++x) {
      const std::uint8_t* p = a.at(x, y);
      const std::uint8_t* q = c.at(x, y);
      n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
    }
  }
  return n;
}

TEST_F(StagedDemo, EveryFloatingTextStaysOnScreenLongEnoughToRead) {
  std::map<std::string, seen_text> texts;  // by picture name and text
  std::vector<std::string> order;
  play("demo", [&](battele& b, int f) {
    auto* pt = static_cast<battele_print*>(b.pt.get());
    std::vector<std::string> names = pic::get.pic_serch_front(pt->pic_name_kiso + "キャラ_文字_");
    for (const auto& c : b.chara_data_list) {
      if (!c->chara_pic) continue;
      const std::string base = c->chara_pic->pic_kihon.chara.pic_name_kihon;
      for (const char* kind : {"_ステ_", "_状態_"}) {
        for (const std::string& n : pic::get.pic_serch_front(base + kind)) names.push_back(n);
      }
    }
    for (const std::string& name : names) {
      const std::string key = name + "\t" + text_of(name);
      auto [it, fresh] = texts.try_emplace(key, seen_text{name, text_of(name), f});
      if (fresh) order.push_back(key);
      seen_text& t = it->second;
      const box at = screen_box(name);
      if (!inside_screen(at) || pic::get.col01(name, 0).a < 0.5f) continue;
      ++t.readable;
      // The fifth readable frame: hide the text and look whether the screen changes there.
      if (t.readable != 5) continue;
      const platform::Bitmap with = shot();
      const picture::pic_cach* e = picture::pic_cach_list.find(name);
      platform::scene().set_active(e->pic_obj_childe, false);
      const platform::Bitmap without = shot();
      platform::scene().set_active(e->pic_obj_childe, true);
      t.drawn = differing_pixels(with, without, at) >= 20;
    }
  });

  // The first hit's damage is the first text; the swordsman's missed cut shows "ミス".
  int hp_before = -1, hp_after = -1;
  for (const std::string& line : transcript) {
    std::istringstream words(line);
    std::string head, side, n, rest;
    words >> head >> side >> n;
    if (head == "side" && line.find("\thp ") != std::string::npos && hp_before < 0)
      hp_before = std::stoi(line.substr(line.find("\thp ") + 4));
    if (head == "state" && hp_after < 0) hp_after = std::stoi(line.substr(line.find("\thp ") + 4));
  }
  ASSERT_GT(hp_before, hp_after) << "the first step's loser is the first listed side";
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(texts[order.front()].text, std::to_string(hp_before - hp_after));
  EXPECT_TRUE(std::any_of(transcript.begin(), transcript.end(), [](const std::string& l) {
    return l.find("ミス=1") != std::string::npos;
  }));
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
    return t.second.text.find("ミス") != std::string::npos;
  }));
  // Half a second readable and drawn, each (those the battle's end cut short excepted).
  for (const std::string& key : order) {
    const seen_text& t = texts[key];
    if (t.first > frame - 30) continue;
    EXPECT_GE(t.readable, 15) << t.name << " \"" << t.text << "\" from frame " << t.first;
    EXPECT_TRUE(t.drawn) << t.name << " \"" << t.text << "\" from frame " << t.first;
  }
}

// The weapon arm ("右腕", the part the attack motions swing) of a fighter as a frame shows it, in
// the stage's units.
struct arm_pose {
  float body_x = 0;      // the body part's centre
  float shoulder_x = 0;  // the arm art's highest opaque point, the shoulder it turns about
  float tip_x = 0;       // the arm art's lowest opaque point (the blade's end, or the hand)
  float body_turn = 0;   // degrees the body is turned from upright (a fallen fighter's is large)
  float from_down = 0;   // degrees the arm is turned from hanging straight down
};

// The middle of the lowest (or the highest) row of opaque texels of a part's picture file (a path
// under the resources without ".png"), in the sprite's units from its centre.
std::optional<Vec2> edge_texel(const std::string& path, bool lowest) {
  static std::map<std::pair<std::string, bool>, std::optional<Vec2>> known;
  if (auto it = known.find({path, lowest}); it != known.end()) return it->second;
  std::optional<Vec2> found;
  try {
    const platform::Image image = platform::decode_image(
        platform::read_file(std::string(GROTTO_STAGED_RESOURCES) + "/" + path + ".png"));
    for (int row = 0; row < image.height && !found; ++row) {
      const int y = lowest ? image.height - 1 - row : row;
      float sum = 0;
      int n = 0;
      for (int x = 0; x < image.width; ++x) {
        if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] < 128) continue;
        sum += static_cast<float>(x) + 0.5f;
        ++n;
      }
      if (n > 0)
        found = Vec2{sum / static_cast<float>(n) - static_cast<float>(image.width) / 2,
                     static_cast<float>(image.height) / 2 - (static_cast<float>(y) + 0.5f)};
    }
  } catch (const std::exception&) {
  }
  return known[{path, lowest}] = found;
}

std::optional<arm_pose> arm_of(const cls::battele::chara& c) {
  if (!c.chara_pic || !c.chara_pic->oya_cach) return std::nullopt;
  const picture::chara_cach& cc = *c.chara_pic->oya_cach;
  const auto* arms = cc.chara_parts_dic_pic_name_list.find("右腕");
  const auto* bodies = cc.chara_parts_dic_pic_name_list.find("体");
  if (!arms || arms->empty() || !bodies || bodies->empty()) return std::nullopt;
  std::string path;
  for (const auto& [key, part] : cc.parts_pic_data_list)
    if (part.main_parts_name == "右腕" && path.empty()) path = part.pic_full_path;
  const picture::pic_cach* arm = picture::pic_cach_list.find(arms->front());
  const picture::pic_cach* body = picture::pic_cach_list.find(bodies->front());
  const std::optional<Vec2> tip = edge_texel(path, true), top = edge_texel(path, false);
  if (!arm || !body || !tip || !top) return std::nullopt;
  const platform::Scene& sc = platform::scene();
  const platform::Mat4 m = sc.world_matrix(arm->pic_obj_childe);
  const platform::Vec3 origin = m.point({0, 0, 0});
  const platform::Vec3 down = m.point({0, -1, 0});
  const float dx = down.x - origin.x, dy = down.y - origin.y;
  arm_pose pose;
  const platform::Mat4 b = sc.world_matrix(body->pic_obj_childe);
  pose.body_x = b.point({0, 0, 0}).x;
  pose.shoulder_x = m.point({top->x, top->y, 0}).x;
  pose.tip_x = m.point({tip->x, tip->y, 0}).x;
  pose.from_down = std::fabs(std::atan2(dx, -dy)) * 180 / 3.14159265f;
  const platform::Vec3 body_up = b.point({0, 1, 0}), body_origin = b.point({0, 0, 0});
  pose.body_turn = std::fabs(std::atan2(body_up.x - body_origin.x, body_up.y - body_origin.y)) *
                   180 / 3.14159265f;
  return pose;
}

class StagedWeapons : public StagedDemo, public ::testing::WithParamInterface<const char*> {};

// Every swing of the weapon arm (turned more than 30 degrees from hanging: a standing fighter's
// arm sways less) reaches the opponent's side of the attacker, and where it reaches farthest the
// body has not stepped away from the opponent; while a fighter is upright the arm turns about the
// shoulder on the opponent's side (one at the back shoulder lifts a cast's wind-up out behind the
// body), and the weapon (the swordsman's blade, the mage's and the doll's hand) hangs on that side
// while they stand. The doll-bodied fighters (the demon, the goblins, the boy) are held to it as
// the swordsman and the mage are.
TEST_P(StagedWeapons, EveryAttackPointsAtTheOpponent) {
  struct swing {
    int first = -1, last = -1;
    float reach = -1e9f;  // the tip's farthest point towards the opponent, from the body
    float step = 0;       // the body's move there from where it stood, signed towards the opponent
    float start_x = 0;
  };
  std::map<int, std::vector<swing>> swings;  // by position
  std::map<int, int> standing, standing_wrong, back_shoulder;
  std::map<int, std::string> body_of;
  play(GetParam(), [&](battele& b, int f) {
    for (const auto& c : b.chara_data_list) {
      const auto* opponents = b.zinei_chara_list.find(c->zinei == 0 ? 1 : 0);
      if (!opponents || opponents->empty()) continue;
      const auto& o = *b.get_chara(opponents->front());
      const std::optional<arm_pose> own = arm_of(*c), their = arm_of(o);
      if (!own || !their) continue;
      const float toward = their->body_x > own->body_x ? 1.0f : -1.0f;
      body_of[c->sentou_iti] = c->chara_pic->main_sotai_name;
      const bool upright = own->body_turn < 20;
      if (upright) back_shoulder[c->sentou_iti] += (own->shoulder_x - own->body_x) * toward < 5;
      std::vector<swing>& list = swings[c->sentou_iti];
      if (own->from_down > 30) {
        // A slash passes the hanging pose within a frame: a swing goes on over two frames.
        if (list.empty() || list.back().last < f - 3) {
          list.push_back({f, f});
          list.back().start_x = own->body_x;
        }
        swing& s = list.back();
        s.last = f;
        const float reach = (own->tip_x - own->body_x) * toward;
        if (reach > s.reach) {
          s.reach = reach;
          s.step = (own->body_x - s.start_x) * toward;
        }
      } else if (own->from_down < 20 && upright) {
        ++standing[c->sentou_iti];
        standing_wrong[c->sentou_iti] += (own->tip_x - own->body_x) * toward < 5;
      }
    }
  });
  ASSERT_EQ(swings.size(), 2u) << "both fighters have a weapon arm";
  int attacks = 0;
  for (const auto& [p, list] : swings) {
    for (const swing& s : list) {
      ++attacks;
      EXPECT_GE(s.reach, 8) << "position " << p << ", frames " << s.first << "-" << s.last;
      EXPECT_GE(s.step, -1) << "position " << p << ", frames " << s.first << "-" << s.last;
    }
    EXPECT_EQ(back_shoulder[p], 0) << "position " << p << " (" << body_of[p] << ")";
    if (body_of[p] == "剣士体" || body_of[p] == "魔導士体" || body_of[p] == "戦闘人形") {
      EXPECT_GT(standing[p], 20) << "position " << p;
      EXPECT_EQ(standing_wrong[p], 0) << "position " << p << " of " << standing[p];
    }
  }
  EXPECT_GE(attacks, 2);
}

INSTANTIATE_TEST_SUITE_P(DemoBattles, StagedWeapons,
                         ::testing::Values("demo", "mage", "goblin", "tutorial1", "tutorial2"));

}  // namespace
}  // namespace grotto
