#pragma once

// Stand-ins for what the text-input dialog needs of pieces that have not landed, named and shaped
// as the real ones: frame and text pictures (picture::waku_print, picture::text_print), the box
// picture (dorrow::pic_box), and immediate moves and sizes and the ID check of the picture API
// (pic::idou, pic::size, pic::chk). Moves place the picture's point at its pivot number on the
// target by moving the whole picture, so an input box's text stays inside its box. Each does the
// least the dialog needs; str_input_links.hpp points the dialog at them, and each goes when its
// real one lands.

#include <string>

namespace grotto::str_input_stand_in {

namespace picture {
// A frame picture: a dark panel with a light rim, 100 x 100 at the origin (type 1 or less: the
// standard frame); returns the name joined with its ID.
std::string waku_print(const std::string& pic_name, int layer_no, int type);
// A text picture sized to its text (white, size 18 for text_sixe_type 0, else 16), the text box
// centred for pivot 0 and upper-left otherwise; returns the ID.
std::string text_print(const std::string& pic_name, const std::string& text, int layer_no,
                       int pivot, int text_sixe_type);
}  // namespace picture

namespace dorrow {
struct dorrow_set {
  int pivot = 0;
  float x = 0, y = 0;
  float size_x = 0, size_y = 0;
  int box_test_col = 0;
};
// An invisible box picture (test colour when box_test_col is 1) of the record's size, with its
// pivot point at (x, y).
void pic_box(const std::string& pic_name, const dorrow_set& zukei_data, int layer_no,
             int line_size);
}  // namespace dorrow

namespace pic {
// At once (the times are not used): the picture's point at its pivot number to (X, Y), or moved
// by (X, Y) when type is not 0.
void idou(const std::string& pic_name, float X, float Y, double syori_sec, double delay_sec,
          int type);
// At once: the size of a frame or box picture in screen units.
void size(const std::string& pic_name, float X_size, float Y_size, double syori_sec,
          double delay_sec);
// True while the picture exists under that ID.
bool chk(const std::string& pic_name, const std::string& iD_name);
}  // namespace pic

}  // namespace grotto::str_input_stand_in
