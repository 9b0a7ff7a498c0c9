#pragma once

// The file service: text and byte files under the local data folder, folder checks and listings,
// outside pictures, text of unknown encoding, the escape table of the save and table formats and
// the string cipher of the saves.
//
// Layer: core/ (grotto_core), the home of file_cont. Its other piece:
// picture/file_cont_PRINT_PIC_GAIBU.hpp, which shows an outside picture and so draws.
//
// Text is UTF-8: a leading byte-order mark is dropped on reading, written when a file is created
// and never when appending. Every write that creates or replaces a file is atomic
// (platform::write_file_atomic), so a failed save leaves the old file as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/crypto.hpp"
#include "platform/files/image_file.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/text/code_page.hpp"

namespace grotto::file_cont {

using bytes = std::vector<std::uint8_t>;

// Text -> escape, in the order the escapes are applied; filled once by escape_data_set.
inline platform::OrderedMap<std::string, std::string> dic_escape;
// The string cipher, made by RIHNdae.
inline std::optional<platform::Aes128Cbc> rijndael_g;

// Text files. GET_TEXT_FILE works under the local data folder, _TRUE with the path as given;
// a missing file logs "ファイルがないよ！" + path and gives nothing.
std::optional<std::string> GET_TEXT_FILE(const std::string& file_path);
std::optional<std::string> GET_TEXT_FILE_TRUE(const std::string& file_path);
std::optional<std::vector<std::string>> GET_TEXT_FILE_ARR(const std::string& file_path);
// The text asset for file_path before its first "." (asseting::load); throws when there is none.
std::string GET_RESOURCE_TEXT(const std::string& file_path);

std::string GET_FILE_NAME(std::string file_path, bool file_imageCAT = false);

// Writes msg, appending when tuika is true, else creating or replacing the file; false (and two
// log lines) when that fails. FILE_OUTPUT works under the local data folder and makes the
// folder; FILE_OUTPUT_TRUE takes the path as given and makes no folder.
bool FILE_OUTPUT(std::string file_path, const std::string& msg, bool tuika = false);
bool FILE_OUTPUT_TRUE(std::string file_path, const std::string& msg, bool tuika = false);
// Byte files under the local data folder; failures throw platform::FileError to the caller.
void FILE_OUTPUT_BYTE(std::string file_path, const bytes& msg);
bytes GET_FILE_BYTE(const std::string& file_path);

bytes string_byte(const std::string& text);
std::string byte_string(const bytes& data);

// Whether the folder of file_path (the path itself when it ends with "/") exists under the local
// data folder, made when create_flag is 1. False after an error, which is logged.
bool CHECK_FOLDER(std::string file_path, int create_flag = 1);
bool CHECK_FILE(const std::string& file_path);
// File names of a folder joined with bukatumozi (the folder is made when missing).
std::string get_file_index(const std::string& folder_path, const std::string& bukatumozi = "\n");
// Full paths of the sub-folders; empty when the folder does not exist.
std::vector<std::string> get_folder_index(const std::string& folder_path,
                                          const std::string& bukatumozi = "\n");
// Cut before the first ".png", then ".jpeg", then ".jpg"; every "\" becomes "/".
std::string path_str_check(std::string path_str);
// Whether full_path is a built-in resource (the loose tree, or the bundles' index when
// d::asseting_flag is 1); the working folder is never looked in.
bool chk_asset_file(const std::string& full_path);

// An outside picture under the local data folder, decoded and checked (PNG or JPEG, at most
// 4096 pixels a side); nothing when it is missing or bad (logged).
std::optional<platform::Image> GET_IMAGE_FLIE(const std::string& file_path);

// Text of unknown encoding: decoded as UTF-8, Shift_JIS, UTF-16LE, UTF-16BE and EUC-JP; the
// shortest UTF-8 result wins, the earlier code page on a tie.
std::string ReadTextFile(const std::string& path, platform::CodePage& encoding);
std::string ReadTextFile(const std::string& path);
platform::CodePage file_ENcode(const std::string& full_path);

void escape_data_set();
std::string taihi(std::string str_data);
std::string taihiki_modosi(const std::string& str_data);

// Makes the string cipher from the settings cipher_key and cipher_iv; throws when they are
// missing or malformed (the message names the setting, never the value).
void RIHNdae();
// AES-128-CBC with PKCS#7 over the whole array. hukugouka throws platform::CipherError for a
// wrong length or padding; both throw when RIHNdae has not run.
bytes angouka(const bytes& moto);
bytes hukugouka(const bytes& angou);

// The local data folder rule: the folder put in front unless path already lies in it (in any
// spelling: relative, absolute, with "./" or ".."); put in front once, so "a", "./a" and "/a"
// all name <data>/a.
std::string local_path(const std::string& path);
// Whether path stays inside the folder it is read from: not empty, not absolute (no leading "/"
// or "\\", no drive letter) and no ".." segment.
bool stays_inside(const std::string& path);

}  // namespace grotto::file_cont
