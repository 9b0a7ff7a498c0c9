// The conventions of the picture API: the zero request, process titles, batches, and the shapes
// of the timed-change families that end in their (list, request) core.

#include "picture/pic.hpp"

#include <algorithm>

#include "platform/text/number_format.hpp"

namespace grotto::pic {

namespace {

// Keeps the order and any duplicates of the list. With the IDs gone, the list core can no longer
// tell whether a name now belongs to a newer picture.
names names_of(const name_ids& list) {
  names out;
  out.reserve(list.size());
  for (const cls_temp::pic_name_id& n : list) out.push_back(n.pic_name);
  return out;
}

set explicit_move(float X, float Y, double syori_sec, double delay_sec, int type) {
  // Starts from zero_set and not from a default-built set, so whatever the caller cannot pass here
  // stays neutral: the change gets no acceleration and no midpoint.
  set s = zero_set();
  s.x = X;
  s.y = Y;
  s.syori_sec = syori_sec;
  s.delay_sec = delay_sec;
  s.type = type;
  return s;
}

set explicit_size(float X, float Y, double syori_sec, double delay_sec) {
  // A scale travels in the same x and y fields as a move, so the request is built the same way.
  // Type 0 is fixed: (100, 50) means 100 percent wide and 50 percent high, whatever the scale was
  // before.
  return explicit_move(X, Y, syori_sec, delay_sec, 0);
}

set explicit_color(float R, float G, float B, double syori_sec, double delay_sec, int type) {
  set s = zero_set(1);
  // The fourth part is not an opacity to apply, as the colour family keeps the picture's alpha;
  // opacity goes through the A field of explicit_alpha.
  s.col = {R, G, B, 1};
  s.syori_sec = syori_sec;
  s.delay_sec = delay_sec;
  s.type = type;
  return s;
}

set explicit_alpha(float A, double syori_sec, double delay_sec, int type) {
  set s = zero_set();
  // A is a field of its own beside col. The value is not clamped here, so the special value -1
  // reaches the alpha family and keeps the present alpha.
  s.A = A;
  s.syori_sec = syori_sec;
  s.delay_sec = delay_sec;
  s.type = type;
  return s;
}

set explicit_rol(float rol_Z, double syori_sec, double delay_sec, int type) {
  set s = zero_set();
  // card_kaiten is not set here, so turning a picture like a card needs the request form.
  s.rol = rol_Z;
  s.syori_sec = syori_sec;
  s.delay_sec = delay_sec;
  s.type = type;
  return s;
}

}  // namespace

set zero_set(float col_a) {
  // The fields not written below rely on the initial values of set itself. A field added to set
  // with a non-zero default must therefore be reset here too, or the explicit forms would pick it
  // up.
  set s;
  s.kasoku_OK_flag = 0;
  s.x_bunkatu = 0;
  s.y_bunkatu = 0;
  s.col = {0, 0, 0, col_a};
  return s;
}

std::string get_syori_title(const std::string& syori_type, int itizi_type,
                            const std::string& yobi) {
  // The underscore after the slot number closes it, so the text for slot 1 is not the beginning of
  // the text for slot 10. With kind "移動", slot 0 and yobi "a" the result is "移動_＄一時0_＄予a".
  std::string title = syori_type + "_＄一時" + platform::number_text(itizi_type) + "_";
  if (!yobi.empty()) title += "＄予" + yobi;
  return title;
}

void pic_name_list_ADD(std::vector<std::string>& pic_name_list, const std::string& pic_name) {
  // A linear search that keeps first-added order; its cost grows with the list.
  if (std::find(pic_name_list.begin(), pic_name_list.end(), pic_name) == pic_name_list.end())
    pic_name_list.push_back(pic_name);
}

void set_list_syori(const std::string& pic_name, const std::vector<set_list>& list) {
  if (!chk(pic_name)) return;
  // Entries start in list order without waiting for one another, so a delay in one does not hold
  // back the next. Two entries of the same kind and slot compete, because setting up the later one
  // stops the earlier. The handles are dropped, so a caller who wants to end these changes has to
  // go through the picture's name.
  for (const set_list& entry : list) {
    switch (entry.syori_type) {
      case 0:
        idou(pic_name, entry.print_syori);
        break;
      case 1:
        size(pic_name, entry.print_syori);
        break;
      case 2:
        rol(pic_name, entry.print_syori);
        break;
      case 3:
        color(pic_name, entry.print_syori);
        break;
      case 4:
        alpha(pic_name, entry.print_syori);
        break;
      default:
        break;
    }
  }
}

// ---- Shapes ----

handle idou(const std::string& pic_name, const set& request) {
  // The one-element list selects the list overload, where the work is done; passing the bare name
  // would call this same function again without end.
  return idou(names{pic_name}, request);
}
handle idou(const name_ids& pic_names, const set& request) {
  return idou(names_of(pic_names), request);
}
handle idou(const std::string& pic_name, float X, float Y, double syori_sec, double delay_sec,
            int type) {
  // With type 1, X 10 and Y 0 the picture moves 10 along x from where it is; with type 0 it moves
  // to (10, 0).
  return idou(names{pic_name}, explicit_move(X, Y, syori_sec, delay_sec, type));
}
handle idou(const names& pic_names, float X, float Y, double syori_sec, double delay_sec,
            int type) {
  return idou(pic_names, explicit_move(X, Y, syori_sec, delay_sec, type));
}
handle idou(const name_ids& pic_names, float X, float Y, double syori_sec, double delay_sec,
            int type) {
  // Both conversions happen here: IDs to names, arguments to a zero request.
  return idou(names_of(pic_names), explicit_move(X, Y, syori_sec, delay_sec, type));
}

handle size(const std::string& pic_name, const set& request) {
  return size(names{pic_name}, request);
}
handle size(const name_ids& pic_names, const set& request) {
  return size(names_of(pic_names), request);
}
// Has no type argument, unlike the other explicit forms, so a scale relative to the present one
// has to be written as a request.
handle size(const std::string& pic_name, float X_size, float Y_size, double syori_sec,
            double delay_sec) {
  return size(names{pic_name}, explicit_size(X_size, Y_size, syori_sec, delay_sec));
}
handle size(const names& pic_names, float X_size, float Y_size, double syori_sec,
            double delay_sec) {
  return size(pic_names, explicit_size(X_size, Y_size, syori_sec, delay_sec));
}
handle size(const name_ids& pic_names, float X_size, float Y_size, double syori_sec,
            double delay_sec) {
  return size(names_of(pic_names), explicit_size(X_size, Y_size, syori_sec, delay_sec));
}

handle color(const std::string& pic_name, const set& request) {
  // Absent pictures are not filtered out here; the list core drops them.
  return color(names{pic_name}, request);
}
handle color(const name_ids& pic_names, const set& request) {
  return color(names_of(pic_names), request);
}
handle color(const std::string& pic_name, float R, float G, float B, double syori_sec,
             double delay_sec, int type) {
  return color(names{pic_name}, explicit_color(R, G, B, syori_sec, delay_sec, type));
}
handle color(const names& pic_names, float R, float G, float B, double syori_sec, double delay_sec,
             int type) {
  return color(pic_names, explicit_color(R, G, B, syori_sec, delay_sec, type));
}
handle color(const name_ids& pic_names, float R, float G, float B, double syori_sec,
             double delay_sec, int type) {
  return color(names_of(pic_names), explicit_color(R, G, B, syori_sec, delay_sec, type));
}

handle alpha(const std::string& pic_name, const set& request) {
  return alpha(names{pic_name}, request);
}
handle alpha(const name_ids& pic_names, const set& request) {
  return alpha(names_of(pic_names), request);
}
// The first number is the alpha and the next is the time: (0, 0.5, 0, 0) fades to 0 over half a
// second, while (0, 0, 0, 0) is applied before the call returns.
handle alpha(const std::string& pic_name, float A, double syori_sec, double delay_sec, int type) {
  return alpha(names{pic_name}, explicit_alpha(A, syori_sec, delay_sec, type));
}
handle alpha(const names& pic_names, float A, double syori_sec, double delay_sec, int type) {
  return alpha(pic_names, explicit_alpha(A, syori_sec, delay_sec, type));
}
handle alpha(const name_ids& pic_names, float A, double syori_sec, double delay_sec, int type) {
  return alpha(names_of(pic_names), explicit_alpha(A, syori_sec, delay_sec, type));
}

handle rol(const std::string& pic_name, const set& request) {
  return rol(names{pic_name}, request);
}
handle rol(const name_ids& pic_names, const set& request) {
  return rol(names_of(pic_names), request);
}
// Same argument order as the alpha form, with the angle in degrees first: (90, 0, 0, 0) turns the
// picture at once.
handle rol(const std::string& pic_name, float rol_Z, double syori_sec, double delay_sec, int type) {
  return rol(names{pic_name}, explicit_rol(rol_Z, syori_sec, delay_sec, type));
}
handle rol(const names& pic_names, float rol_Z, double syori_sec, double delay_sec, int type) {
  return rol(pic_names, explicit_rol(rol_Z, syori_sec, delay_sec, type));
}
handle rol(const name_ids& pic_names, float rol_Z, double syori_sec, double delay_sec, int type) {
  return rol(names_of(pic_names), explicit_rol(rol_Z, syori_sec, delay_sec, type));
}

}  // namespace grotto::pic
