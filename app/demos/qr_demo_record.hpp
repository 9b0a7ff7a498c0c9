#pragma once

// The character record of the QR demos, benchmarks and tests: every title of the key table
// (qr_list::data_syoki) filled, at lengths a real character reaches, with every character the
// payload escapes ("＄" "＃" "％" "＠" "＆" "”" "’") and a picture path a reader must never open.
// "作成日時" is left empty: the writer stamps it.

#include "core/sub.hpp"

namespace grotto::demos {

sub::str_dic qr_demo_record();

}  // namespace grotto::demos
