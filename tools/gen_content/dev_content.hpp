#pragma once

#include <string>

namespace gen_content {

// The developer tools' picture: the back hair part of row "髪f_09" of the table "グラフィック",
// which the sprite-loading test of the debug buttons reads from the built-in resources.
bool write_dev_content(const std::string& out);

}  // namespace gen_content
