// Pictures of the demo tables, drawn from simple shapes, all RGBA PNG:
//
// asset/pic/card_pic/card.png                        120 x 168 card face
// asset/pic/card_pic/card_waku/ノーマル.png          120 x 168 gold frame, transparent inside
// asset/pic/card_pic/icon/アイコンサイズ取得用.png   32 x 32 grey disc (measured for its size)
// asset/pic/adv_c_pic/{girl,boy}/{body,face}.png     240 x 480 standing-picture layers
// asset/pic/chara/doll/{body,head,arm}.png           128 x 256 parts of the demo character
// asset/pic/chara/doll/eyes.png                      128 x 16 sheet of 2 cells (open, closed)
// asset/pic/chara/doll/eyes_smile.png                64 x 16 smiling eyes

#include "tools/gen_content/data_pictures.hpp"

#include <cstdio>
#include <functional>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

// A picture as a plain pixel buffer, top row first.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w * h), Rgba{0, 0, 0, 0}) {}

  void rect(int x, int y, int w, int h, Rgba c) {
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) put(px, py, c);
  }
  // Pixels whose centre lies at a distance from (cx, cy) between inner and outer.
  void ring(float cx, float cy, float inner, float outer, Rgba c) {
    for (int py = 0; py < h_; ++py)
      for (int px = 0; px < w_; ++px) {
        float dx = px + 0.5f - cx;
        float dy = py + 0.5f - cy;
        float d2 = dx * dx + dy * dy;
        if (d2 <= outer * outer && d2 >= inner * inner) put(px, py, c);
      }
  }
  void disc(float cx, float cy, float r, Rgba c) { ring(cx, cy, 0, r, c); }

  bool save(const std::string& path) const {
    return write_png(path, w_, h_, [this](int x, int y) {
      return pixels_[static_cast<std::size_t>(y * w_ + x)];
    });
  }

 private:
  void put(int x, int y, Rgba c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) pixels_[static_cast<std::size_t>(y * w_ + x)] = c;
  }

  int w_, h_;
  std::vector<Rgba> pixels_;
};

constexpr Rgba kParchment{236, 226, 196, 255};
constexpr Rgba kGold{200, 160, 60, 255};
constexpr Rgba kInk{60, 50, 40, 255};
constexpr Rgba kSkin{246, 214, 186, 255};

Canvas card() {
  Canvas c(120, 168);
  c.rect(0, 0, 120, 168, kParchment);
  c.disc(60, 70, 30, Rgba{170, 60, 50, 255});
  c.rect(16, 120, 88, 6, kInk);
  return c;
}

Canvas normal_frame() {
  Canvas c(120, 168);
  c.rect(0, 0, 120, 6, kGold);
  c.rect(0, 162, 120, 6, kGold);
  c.rect(0, 0, 6, 168, kGold);
  c.rect(114, 0, 6, 168, kGold);
  return c;
}

Canvas icon() {
  Canvas c(32, 32);
  c.disc(16, 16, 15, Rgba{128, 128, 128, 255});
  return c;
}

Canvas standing_body(Rgba clothes, Rgba hair) {
  Canvas c(240, 480);
  c.rect(70, 170, 100, 300, clothes);
  c.disc(120, 110, 70, hair);
  c.disc(120, 120, 56, kSkin);
  return c;
}

// The face layer of a standing picture: transparent but for eyes and mouth.
Canvas standing_face(Rgba eyes) {
  Canvas c(240, 480);
  c.disc(98, 115, 7, eyes);
  c.disc(142, 115, 7, eyes);
  c.rect(108, 145, 24, 4, Rgba{190, 80, 80, 255});
  return c;
}

Canvas doll_body() {
  Canvas c(128, 256);
  c.rect(34, 110, 60, 130, Rgba{90, 120, 180, 255});
  return c;
}

Canvas doll_head() {
  Canvas c(128, 256);
  c.disc(64, 80, 40, kSkin);
  return c;
}

Canvas doll_arm() {
  Canvas c(128, 256);
  c.rect(90, 120, 14, 70, Rgba{90, 120, 180, 255});
  return c;
}

// Two cells: open eyes, closed eyes.
Canvas doll_eyes() {
  Canvas c(128, 16);
  c.disc(20, 8, 5, kInk);
  c.disc(44, 8, 5, kInk);
  c.rect(84, 7, 12, 2, kInk);
  c.rect(100, 7, 12, 2, kInk);
  return c;
}

Canvas doll_eyes_smile() {
  Canvas c(64, 16);
  c.ring(20, 12, 4, 6, kInk);
  c.ring(44, 12, 4, 6, kInk);
  return c;
}

}  // namespace

bool write_data_pictures(const std::string& out) {
  struct Item {
    const char* path;
    std::function<Canvas()> draw;
  };
  const Item items[] = {
      {"asset/pic/card_pic/card.png", card},
      {"asset/pic/card_pic/card_waku/ノーマル.png", normal_frame},
      {"asset/pic/card_pic/icon/アイコンサイズ取得用.png", icon},
      {"asset/pic/adv_c_pic/girl/body.png",
       [] {
         return standing_body(Rgba{200, 90, 120, 255}, Rgba{120, 70, 40, 255});
       }},
      {"asset/pic/adv_c_pic/girl/face.png",
       [] {
         return standing_face(Rgba{70, 110, 60, 255});
       }},
      {"asset/pic/adv_c_pic/boy/body.png",
       [] {
         return standing_body(Rgba{70, 100, 170, 255}, Rgba{40, 40, 50, 255});
       }},
      {"asset/pic/adv_c_pic/boy/face.png",
       [] {
         return standing_face(Rgba{60, 60, 120, 255});
       }},
      {"asset/pic/chara/doll/body.png", doll_body},
      {"asset/pic/chara/doll/head.png", doll_head},
      {"asset/pic/chara/doll/arm.png", doll_arm},
      {"asset/pic/chara/doll/eyes.png", doll_eyes},
      {"asset/pic/chara/doll/eyes_smile.png", doll_eyes_smile},
  };
  for (const Item& item : items) {
    std::string path = out + "/" + item.path;
    if (!item.draw().save(path)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return false;
    }
  }
  return true;
}

}  // namespace gen_content
