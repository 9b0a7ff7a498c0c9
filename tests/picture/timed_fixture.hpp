#pragma once

// Pictures for the timed changes, driven frame by frame at the fixed frame time, and the helpers
// that count frames with the runner's own float accumulation.

#include <string>

#include "picture/pic.hpp"
#include "picture/picture_syori.hpp"
#include "picture_fixture.hpp"

namespace grotto::testing {

class TimedFixture : public PictureFixture {
 protected:
  TimedFixture() { add_picture("asset/pic/t", 20, 10, {255, 255, 255, 255}); }

  // A 20 x 10 white sprite picture; its ID name.
  std::string make(const std::string& name, int layer = 1) {
    return picture::print(name, "asset/pic/t", layer);
  }

  void frames(int n) { rt.run_frames(n); }

  // A default request (acceleration allowed) of the given duration.
  static pic::set timed(double sec) {
    pic::set s;
    s.syori_sec = sec;
    return s;
  }

  // The entry of a title in the picture's process map, or nullptr.
  const std::string* process(const std::string& name, const std::string& title) {
    return data(name).syori.find(title);
  }

  platform::Vec3 shown_position(const std::string& name) {
    return platform::scene().local_position(entry(name).pic_obj_zahyou);
  }

  // The number of updates after which a clock adding `step` per update first passes `d`
  // (the first update runs in the starting frame).
  static int updates_until(float d, float step) {
    float e = 0;
    int n = 0;
    do {
      e += step;
      ++n;
    } while (!(e > d));
    return n;
  }

  float dt() const { return g::flame_time; }
};

}  // namespace grotto::testing
