// savetrial: the game's save writers in a loop, and the check of what a killed loop left behind
// (the driver of tools/save-kill-trial).
//
//   savetrial loop --data-dir DIR [--rounds N] [--settings FILE]
//       round after round (N rounds, or until killed), as a save screen and the global save do:
//       the slot text of the scenario slot (which also writes the read marks) into slot 1, the
//       last saved slot "save_iti" of the integer store ("prefs.txt"), the slot's 640×360
//       thumbnail ("save_data/photo/001.png"), the global record, then the play data, once as the
//       template file "play_data/trial.btb" and once as slot 3 of the play-record slot screen
//       ("play_data/save_data_3.kvsm", both through save_l::save_syori). Round k
//       stores k in each file: the slot variable 回数, the read mark of block k, "save_iti" k, the
//       thumbnail's grey k % 251, the global and play-data value 回数, each text save with a
//       filler text that depends on k. Just before each file is written, its exact bytes are
//       recorded in DIR/trial_expect/<file>/<n> (the last two kept): by `save::hooks.before_write`
//       for the saves, by the loop itself for the store and the thumbnail, which are not written
//       through `save::`. After the seven files of round k are written, the line "k" is appended to
//       DIR/trial_progress.
//   savetrial check --data-dir DIR [--settings FILE]
//       reads each file back through the game's readers. With P the last round in the progress
//       file, each must be a whole save of round P or P+1 (the round being written when the loop
//       was killed; for the thumbnail, whose grey repeats every 251 rounds, of the grey of P or
//       P+1), and its bytes must be those of the last or the one before last recorded for
//       it (bit for bit); a missing, empty, unreadable, mixed or other file is damaged. A
//       leftover temporary file of an atomic write is fine as long as it is the only other kind of
//       file in the save folders (and, of the data folder itself, among the store's files); a
//       file kept aside as unreadable is damaged. One line per file,
//       exit status 1 when any is damaged.
//   savetrial check-game --data-dir DIR [--settings FILE] [--after]
//       the check of a killed game (`grotto --headless --scene save_trial`, which writes the
//       global value 回数 frame after frame): the global record and, when there, the read marks
//       read whole through the game's readers, and the save folders hold nothing else but
//       leftover temporary files of atomic writes. With --after (the check after the game's next
//       start) no leftover may remain either.
//
// The settings (the save cipher) default to the build's StreamingAssets/grotto.ini. Exit status 2
// on a bad command line.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_adv_data.hpp"
#include "data/save_l.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace {

using namespace grotto;

const std::string progress_file = "trial_progress";
const std::string scene = "asset/text/trial.txt";
const std::string label = "周回";
const std::string count_key = "回数";
const std::string filler_key = "詰め物";
const int slot = 1;
const std::string expect_folder = "trial_expect";
const std::string play_file = save::save_floder_loacl + "trial" + save_l::lo_kaku_tyousi_2;
// The play-record slot that the slot screen writes.
const std::string slot_record_file =
    save::save_floder_loacl + save::save_loacl_file_name + "3" + save::kaku_tyousi;
const std::string store_key = "save_iti";

int usage() {
  std::fputs(
      "usage: savetrial loop --data-dir DIR [--rounds N] [--settings FILE]\n"
      "       savetrial check --data-dir DIR [--settings FILE]\n"
      "       savetrial check-game --data-dir DIR [--settings FILE] [--after]\n",
      stderr);
  return 2;
}

// A text of a few kilobytes that differs from round to round, so that a file mixing two rounds
// or cut short cannot pass for either.
std::string filler(int round) {
  std::string line = "第" + platform::number_text(round) + "周「セーブ」＆＃＄＿\n";
  std::string out;
  for (int i = 0; i < 40 + round % 13; ++i) out += line;
  return out;
}

void open_data_folder(const std::string& data_dir) {
  platform::make_folders(data_dir);
  platform::runtime().data_folder = data_dir;
  c_temp::get_load_adoress();
  file_cont::escape_data_set();
  file_cont::RIHNdae();
}

// The folder of the recorded bytes of one save file (its path below the data folder, "/" made
// "_").
std::string expect_of(const std::string& data_dir, const std::string& full_path) {
  std::string relative = full_path.substr(c_temp::loacl_address.size());
  for (char& c : relative) {
    if (c == '/') c = '_';
  }
  return data_dir + "/" + expect_folder + "/" + relative;
}

// The recorded bytes of the files a loop writes, the last two per file.
class expectations {
 public:
  explicit expectations(std::string data_dir) : data_dir_(std::move(data_dir)) {}

  // Records the bytes about to be written to `path` (a full path in the data folder).
  void record(const std::string& path, const file_cont::bytes& bytes) {
    const std::string folder = expect_of(data_dir_, path);
    platform::make_folders(folder);
    const int n = ++counts_[folder];
    platform::write_file_atomic(folder + "/" + platform::number_text(n), bytes);
    std::filesystem::remove(folder + "/" + platform::number_text(n - 2));
  }

 private:
  std::string data_dir_;
  std::map<std::string, int> counts_;
};

// The thumbnail of a round: 640×360 of one grey that depends on the round.
std::uint8_t grey_of(int round) {
  return static_cast<std::uint8_t>(round % 251);
}
file_cont::bytes thumbnail(int round) {
  platform::Bitmap b(640, 360);
  for (std::size_t i = 0; i < b.pixels.size(); i += 4) {
    b.pixels[i] = b.pixels[i + 1] = b.pixels[i + 2] = grey_of(round);
    b.pixels[i + 3] = 255;
  }
  return platform::encode_png(b);
}

void save_round(int round, expectations& expect) {
  const std::string k = platform::number_text(round);
  save::adv_data.data(count_key, k);
  save::adv.s_d.msg_text_main = filler(round);
  save_g::chk_kidou(scene, label, round);
  save::save_syori(save_adv::save_full_path_name(slot), save::adv.save_syori());
  // The loop's data folder is its own, so the store holds "save_iti" alone; a text file is
  // written with a byte-order mark.
  expect.record(file_cont::local_path(prefs::file_name),
                file_cont::string_byte(std::string(platform::utf8_bom) +
                                       prefs::write_text({{store_key, round}})));
  if (!prefs::set(store_key, round)) throw std::runtime_error("cannot write " + prefs::file_name);
  const file_cont::bytes photo = thumbnail(round);
  if (photo.empty()) throw std::runtime_error("cannot encode the thumbnail");
  expect.record(save_adv::save_full_path_photo(slot), photo);
  file_cont::FILE_OUTPUT_BYTE(save_adv::save_full_path_photo(slot), photo);
  save::g.data(count_key, k);
  save::g.data(filler_key, filler(round));
  save::g.save_syori();
  save::l.data(count_key, k);
  save::l.data(filler_key, filler(round));
  save::l.save_syori(play_file);
  save::l.save_syori(slot_record_file);
}

int loop(const std::string& data_dir, int rounds) {
  open_data_folder(data_dir);
  save::ch_save_folder();
  save_g::main_load_syori();
  expectations expect(data_dir);
  save::hooks.before_write = [&expect](const std::string& path, const file_cont::bytes& bytes) {
    expect.record(path, bytes);
  };
  const std::string progress = data_dir + "/" + progress_file;
  const int fd = ::open(progress.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + progress);
  for (int round = 1; rounds <= 0 || round <= rounds; ++round) {
    save_round(round, expect);
    const std::string line = platform::number_text(round) + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      throw std::runtime_error("cannot append to " + progress);
    }
  }
  ::close(fd);
  save::hooks.before_write = nullptr;
  return 0;
}

// The last round the progress file names; 0 when none.
int last_round(const std::string& data_dir) {
  const std::string path = data_dir + "/" + progress_file;
  if (!platform::is_file(path)) return 0;
  std::string text = platform::read_text(path);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t lf = text.rfind('\n');
  return text.empty() ? 0 : str::str_int(text.substr(lf == std::string::npos ? 0 : lf + 1));
}

struct verdict {
  std::optional<int> round;  // the round the file holds, when it is whole
  std::string why;           // what is wrong otherwise
};

// The deciphered text of a save file; a reason when it is missing, empty or unreadable.
std::optional<std::string> read_save(const std::string& relative, std::string& why) {
  const std::string path = file_cont::local_path(relative);
  if (!platform::is_file(path)) {
    why = "missing";
    return std::nullopt;
  }
  if (std::filesystem::file_size(path) == 0) {
    why = "empty";
    return std::nullopt;
  }
  std::string text = save::load_syori(relative);
  if (text.empty()) {
    why = "unreadable";
    return std::nullopt;
  }
  return text;
}

verdict check_slot() {
  verdict v;
  auto text = read_save(save_adv::save_full_path_name(slot), v.why);
  if (!text) return v;
  auto entries = save::get_deta_dic(*text);
  save_adv_data variables;
  variables.get_dic_load(entries);
  const int round = str::str_int(variables.data(count_key));
  if (round <= 0) {
    v.why = "no round";
  } else if (save_adv::get_kekka_dic("文章", entries) != filler(round)) {
    v.why = "text of another round";
  } else {
    v.round = round;
  }
  return v;
}

verdict check_global() {
  verdict v;
  auto text = read_save(save::g.get_save_path(), v.why);
  if (!text) return v;
  platform::OrderedMap<std::string, std::string> record;
  save::detail::kv_read(
      *text, [&](const std::string& title, const std::string& value) { record[title] = value; });
  const std::string* count = record.find(count_key);
  const std::string* fill = record.find(filler_key);
  const int round = count ? str::str_int(*count) : 0;
  if (round <= 0) {
    v.why = "no round";
  } else if (!fill || *fill != filler(round)) {
    v.why = "value of another round";
  } else {
    v.round = round;
  }
  return v;
}

verdict check_read_marks() {
  verdict v;
  auto text = read_save(save::save_floder + "save_k" + save::kaku_tyousi, v.why);
  if (!text) return v;
  save_g::kidoku_dic.clear();
  save_g::kidoku_load_syori();
  const auto* labels = save_g::kidoku_dic.find(scene);
  const auto* marks = labels ? labels->find(label) : nullptr;
  const int round = marks ? static_cast<int>(marks->size()) : 0;
  for (int k = 1; k <= round; ++k) {
    if (!marks->contains(k)) {
      v.why = "marks of no one round";
      return v;
    }
  }
  if (round <= 0) {
    v.why = "no marks";
  } else {
    v.round = round;
  }
  return v;
}

verdict check_play_data(const std::string& file) {
  verdict v;
  if (!read_save(file, v.why)) return v;
  save_l record;
  record.data_dic.clear();
  if (!record.load_syori(file)) {
    v.why = "unreadable";
    return v;
  }
  const int round = str::str_int(record.data(count_key));
  if (round <= 0) {
    v.why = "no round";
  } else if (record.data(filler_key) != filler(round)) {
    v.why = "value of another round";
  } else {
    v.round = round;
  }
  return v;
}

verdict check_store() {
  verdict v;
  if (!platform::is_file(file_cont::local_path(prefs::file_name))) {
    v.why = "missing";
    return v;
  }
  prefs::forget();
  if (!prefs::has(store_key)) {
    v.why = "no " + store_key;
  } else if (prefs::get(store_key) <= 0) {
    v.why = "no round";
  } else {
    v.round = prefs::get(store_key);
  }
  return v;
}

// The thumbnail's round: `from` or `from` + 1 when it has their grey, else the first round of
// its grey.
verdict check_thumbnail(int from) {
  verdict v;
  const std::string path = save_adv::save_full_path_photo(slot);
  if (!platform::is_file(path)) {
    v.why = "missing";
    return v;
  }
  const std::optional<platform::Image> image = file_cont::GET_IMAGE_FLIE(path);
  if (!image || image->width != 640 || image->height != 360) {
    v.why = "no 640×360 picture";
    return v;
  }
  const std::uint8_t grey = image->rgba[0];
  for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
    const std::uint8_t* p = &image->rgba[i];
    if (p[0] != grey || p[1] != grey || p[2] != grey || p[3] != 255) {
      v.why = "not one grey";
      return v;
    }
  }
  for (int round : {from, from + 1}) {
    if (round > 0 && grey_of(round) == grey) {
      v.round = round;
      return v;
    }
  }
  for (int round = 1; round <= 251 && !v.round; ++round) {
    if (grey_of(round) == grey) v.round = round;
  }
  return v;
}

// "" when the file's bytes are those last or before last recorded for it, else what differs.
std::string bit_for_bit(const std::string& data_dir, const std::string& relative) {
  const std::string path = file_cont::local_path(relative);
  const std::string folder = expect_of(data_dir, path);
  if (!platform::is_folder(folder)) return "no bytes recorded";
  std::vector<int> recorded;
  for (const std::string& name : platform::list_files(folder)) {
    if (name.find(".tmp-") == std::string::npos) recorded.push_back(str::str_int(name));
  }
  std::sort(recorded.begin(), recorded.end());
  if (recorded.empty()) return "no bytes recorded";
  if (!platform::is_file(path)) return "missing";
  const platform::Bytes bytes = platform::read_file(path);
  for (std::size_t i = recorded.size(); i-- > 0 && i + 2 >= recorded.size();) {
    if (platform::read_file(folder + "/" + platform::number_text(recorded[i])) == bytes) return "";
  }
  return "bytes of no recorded save";
}

// Counts what else lies in the save folders (and, with the store, among the store's files in the
// data folder itself): leftovers of atomic writes of the `saves` (paths below the data folder;
// counted in leftovers) and anything else (printed, counted in damaged).
void other_files(const std::string& data_dir, const std::vector<std::string>& saves, int& leftovers,
                 int& damaged, bool with_store = false) {
  for (const char* folder : {".", "savefile", "save_data", "save_data/photo", "play_data"}) {
    const bool top = std::string(folder) == ".";
    if (top && !with_store) continue;
    const std::filesystem::path dir = std::filesystem::path(data_dir) / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      // The data folder itself holds the trial's own files too: only the store's are checked.
      if (top && !name.starts_with(prefs::file_name)) continue;
      const std::string relative = top ? name : std::string(folder) + "/" + name;
      bool known = false;
      bool temporary = false;
      for (const std::string& save : saves) {
        known = known || relative == save;
        temporary = temporary || relative.starts_with(save + ".tmp-");
      }
      if (known) continue;
      if (temporary) {
        ++leftovers;
      } else {
        ++damaged;
        std::printf("%s/%s\tdamaged: an unexpected file\n", folder, name.c_str());
      }
    }
  }
}

int check_game(const std::string& data_dir, bool after) {
  open_data_folder(data_dir);
  int damaged = 0;
  verdict global;
  if (auto text = read_save(save::g.get_save_path(), global.why)) {
    platform::OrderedMap<std::string, std::string> record;
    save::detail::kv_read(
        *text, [&](const std::string& title, const std::string& value) { record[title] = value; });
    if (record.find("ID") == nullptr) global.why = "no ID: not a whole record";
    const std::string* count = record.find(count_key);
    global.round = count ? str::str_int(*count) : 0;
    if (!global.why.empty()) global.round.reset();
  }
  if (global.round) {
    std::printf("global\tround %d\n", *global.round);
  } else {
    ++damaged;
    std::printf("global\tdamaged: %s\n", global.why.c_str());
  }
  std::vector<std::string> saves = {"savefile/save_g.kvsm"};
  if (platform::is_file(file_cont::local_path(save::save_floder + "save_k" + save::kaku_tyousi))) {
    saves.push_back("savefile/save_k.kvsm");
    std::string why;
    if (!read_save(save::save_floder + "save_k" + save::kaku_tyousi, why)) {
      ++damaged;
      std::printf("read-marks\tdamaged: %s\n", why.c_str());
    }
  }
  int leftovers = 0;
  other_files(data_dir, saves, leftovers, damaged);
  std::printf("leftover temporary files\t%d\n", leftovers);
  if (after && leftovers > 0) {
    ++damaged;
    std::printf("leftovers\tdamaged: still there after the next start\n");
  }
  return damaged == 0 ? 0 : 1;
}

int check(const std::string& data_dir) {
  open_data_folder(data_dir);
  const int last = last_round(data_dir);
  int damaged = 0;
  auto report = [&](const char* name, const verdict& v) {
    if (v.round && (*v.round == last || *v.round == last + 1)) {
      std::printf("%s\tround %d\n", name, *v.round);
      return;
    }
    ++damaged;
    std::printf("%s\tdamaged: %s\n", name,
                v.round ? ("round " + platform::number_text(*v.round) + " after round " +
                           platform::number_text(last))
                              .c_str()
                        : v.why.c_str());
  };
  report("slot", check_slot());
  report("global", check_global());
  report("read-marks", check_read_marks());
  report("play-data", check_play_data(play_file));
  report("slot-record", check_play_data(slot_record_file));
  report("store", check_store());
  // The thumbnail's grey repeats every 251 rounds: that of round P or P + 1 counts as that round.
  report("thumbnail", check_thumbnail(last));
  // Every file, bit for bit with what the loop last wrote to it.
  for (const auto& [name, relative] : std::initializer_list<std::pair<const char*, std::string>>{
           {"slot", save_adv::save_full_path_name(slot)},
           {"global", save::g.get_save_path()},
           {"read-marks", save::save_floder + "save_k" + save::kaku_tyousi},
           {"play-data", play_file},
           {"slot-record", slot_record_file},
           {"store", prefs::file_name},
           {"thumbnail", save_adv::save_full_path_photo(slot)}}) {
    const std::string why = bit_for_bit(data_dir, relative);
    if (why.empty()) {
      std::printf("%s\tbit for bit\n", name);
    } else {
      ++damaged;
      std::printf("%s\tdamaged: %s\n", name, why.c_str());
    }
  }

  // Whatever else lies in the save folders: leftovers of atomic writes, or damage.
  const std::string photo = save_adv::save_full_path_photo(slot);
  const std::vector<std::string> saves = {save_adv::save_full_path_name(slot),
                                          "savefile/save_g.kvsm",
                                          "savefile/save_k.kvsm",
                                          play_file,
                                          slot_record_file,
                                          prefs::file_name,
                                          "save_data/photo",
                                          photo.substr(c_temp::loacl_address.size())};
  int leftovers = 0;
  other_files(data_dir, saves, leftovers, damaged, true);
  std::printf("leftover temporary files\t%d\n", leftovers);
  return damaged == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  d::debag_flag = 0;
  const std::string command = argv[1];
  std::string data_dir;
  int rounds = 0;
  bool after = false;
  game_settings::settings_file =
      platform::executable_folder() + "/../../app/StreamingAssets/grotto.ini";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--after" && command == "check-game") {
      after = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--data-dir") {
      data_dir = value;
    } else if (arg == "--settings") {
      game_settings::settings_file = value;
    } else if (arg == "--rounds" && command == "loop") {
      rounds = str::str_int(value);
    } else {
      return usage();
    }
  }
  if (data_dir.empty()) return usage();
  try {
    if (command == "loop") return loop(data_dir, rounds);
    if (command == "check") return check(data_dir);
    if (command == "check-game") return check_game(data_dir, after);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "savetrial: %s\n", e.what());
    return 1;
  }
  return usage();
}
