// savetrial: the game's save writers in a loop, and the check of what a killed loop left behind
// (the driver of tools/save-kill-trial).
//
//   savetrial loop --data-dir DIR [--rounds N] [--settings FILE]
//       round after round (N rounds, or until killed), as a save screen and the global save do:
//       the slot text of the scenario slot (which also writes the read marks) into slot 1, the
//       last saved slot "save_iti" of the integer store ("prefs.txt"), the slot's 640×360
//       thumbnail ("save_data/photo/001.png"), then the global record. Round k stores k in each
//       file: the slot variable 回数, the read mark of block k, "save_iti" k, the thumbnail's grey
//       k % 251, the global value 回数, each text file with a filler text that depends on k. After
//       the five files of round k are written, the line "k" is appended to DIR/trial_progress.
//   savetrial check --data-dir DIR [--settings FILE]
//       reads each file back through the game's readers. With P the last round in the progress
//       file, each must be a whole save of round P or P+1 (the round being written when the loop
//       was killed); a missing, empty, unreadable or mixed file is damaged. A leftover temporary
//       file of an atomic write is fine as long as it is the only other kind of file in the save
//       folders; a file kept aside as unreadable is damaged. One line per file, exit status 1
//       when any is damaged.
//
// The settings (the save cipher) default to the build's StreamingAssets/grotto.ini. Exit status 2
// on a bad command line.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "data/save_adv_data.hpp"
#include "data/prefs.hpp"
#include "platform/render/texture.hpp"
#include "platform/files/file_system.hpp"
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

int usage() {
  std::fputs(
      "usage: savetrial loop --data-dir DIR [--rounds N] [--settings FILE]\n"
      "       savetrial check --data-dir DIR [--settings FILE]\n",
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

// The thumbnail of a round: 640×360 of one grey that depends on the round.
std::uint8_t grey_of(int round) {
  return static_cast<std::uint8_t>(round % 251);
}
file_cont::bytes thumbnail(int round) {
  platform::Bitmap b(640, 360);
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 640; ++x) {
      std::uint8_t* p = b.at(x, y);
      p[0] = p[1] = p[2] = grey_of(round);
      p[3] = 255;
    }
  return platform::encode_png(b);
}

void save_round(int round) {
  const std::string k = platform::number_text(round);
  save::adv_data.data(count_key, k);
  save::adv.s_d.msg_text_main = filler(round);
  save_g::chk_kidou(scene, label, round);
  save::save_syori(save_adv::save_full_path_name(slot), save::adv.save_syori());
  if (!prefs::set("save_iti", round)) throw std::runtime_error("cannot write prefs.txt");
  file_cont::FILE_OUTPUT_BYTE(save_adv::save_full_path_photo(slot), thumbnail(round));
  save::g.data(count_key, k);
  save::g.data(filler_key, filler(round));
  save::g.save_syori();
}

int loop(const std::string& data_dir, int rounds) {
  open_data_folder(data_dir);
  save::ch_save_folder();
  save_g::main_load_syori();
  const std::string progress = data_dir + "/" + progress_file;
  const int fd = ::open(progress.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + progress);
  for (int round = 1; rounds <= 0 || round <= rounds; ++round) {
    save_round(round);
    const std::string line = platform::number_text(round) + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      throw std::runtime_error("cannot append to " + progress);
    }
  }
  ::close(fd);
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

verdict check_store() {
  verdict v;
  const std::string path = file_cont::local_path(prefs::file_name);
  if (!platform::is_file(path)) {
    v.why = "missing";
    return v;
  }
  prefs::forget();
  if (!prefs::has("save_iti")) {
    v.why = "no save_iti";
    return v;
  }
  v.round = prefs::get("save_iti");
  return v;
}

verdict check_thumbnail() {
  verdict v;
  const std::string relative = save_adv::save_full_path_photo(slot);
  if (!platform::is_file(file_cont::local_path(relative))) {
    v.why = "missing";
    return v;
  }
  const std::optional<platform::Image> image = file_cont::GET_IMAGE_FLIE(relative);
  if (!image || image->width != 640 || image->height != 360) {
    v.why = "no 640×360 picture";
    return v;
  }
  const std::uint8_t grey = image->rgba[0];
  for (int round = 1; round <= 251; ++round) {
    if (grey_of(round) == grey) {
      v.round = round;
      break;
    }
  }
  if (!v.round) v.why = "a grey of no round";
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
  report("store", check_store());
  // The thumbnail's grey repeats every 251 rounds: it must be that of round P or P + 1.
  verdict photo = check_thumbnail();
  if (photo.round) {
    for (int r : {last, last + 1})
      if (r > 0 && grey_of(r) == grey_of(*photo.round)) photo.round = r;
  }
  report("thumbnail", photo);

  // Whatever else lies in the save folders: leftovers of atomic writes, or damage.
  const std::vector<std::string> saves = {save_adv::save_file_name(slot), "save_g.kvsm",
                                          "save_k.kvsm", "photo", prefs::file_name};
  int leftovers = 0;
  for (const char* folder : {".", "savefile", "save_data", "save_data/photo", "play_data"}) {
    const std::filesystem::path dir = std::filesystem::path(data_dir) / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      bool known = false;
      bool temporary = false;
      for (const std::string& save : saves) {
        known = known || name == save;
        temporary = temporary || name.starts_with(save + ".tmp-");
      }
      temporary = temporary || name.starts_with("001.png.tmp-");
      // In the data folder itself only the store's files are the loop's.
      if (std::string(folder) == "." && !name.starts_with(prefs::file_name)) continue;
      if (known || (std::string(folder) == "save_data/photo" && name == "001.png")) continue;
      if (temporary) {
        ++leftovers;
      } else {
        ++damaged;
        std::printf("%s/%s\tdamaged: an unexpected file\n", folder, name.c_str());
      }
    }
  }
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
  game_settings::settings_file =
      platform::executable_folder() + "/../../app/StreamingAssets/grotto.ini";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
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
  } catch (const std::exception& e) {
    std::fprintf(stderr, "savetrial: %s\n", e.what());
    return 1;
  }
  return usage();
}
