// The string cipher made from the settings file, and the settings errors that never show a value.

#include "tests/core/files_fixture.hpp"

namespace grotto::file_cont {
namespace {

using testing::FilesTest;
using StringCipher = FilesTest;

// Writes settings files into the fixture's data folder, points game_settings::settings_file at
// them and lets RIHNdae() make the cipher that angouka() and hukugouka() then use. The made cipher
// sits in the shared rijndael_g, so RIHNdae() has to run before anything is enciphered. One test
// follows a text there and back with its edge cases; the other feeds settings that must be refused
// and inspects the error.
constexpr std::string_view good_settings =
    "cipher_key = 0123456789abcdef\ncipher_iv = fedcba9876543210\n"
    "bundle_password = fixture_password_ab\n";

TEST_F(StringCipher, RoundTripWithTheConfiguredKey) {
  put(data.path(), "grotto.ini", good_settings);
  game_settings::settings_file = data / "grotto.ini";
  EXPECT_THROW(angouka(string_byte("x")), std::logic_error);  // not made yet
  RIHNdae();
  bytes enciphered = angouka(string_byte("hello, grotto"));
  // The same vector as the platform's known answer: the settings' bytes are the key and IV.
  EXPECT_EQ(enciphered.size(), 16u);
  EXPECT_EQ(enciphered[0], 0x95);
  EXPECT_EQ(byte_string(hukugouka(enciphered)), "hello, grotto");
  // Padding adds at least one byte, so an empty text still fills one block of 16 and deciphers
  // back to nothing.
  EXPECT_EQ(angouka({}).size(), 16u);
  EXPECT_TRUE(hukugouka(angouka({})).empty());
  // The 13-byte text fits in one block, so a single changed bit garbles the whole deciphered
  // block, padding included. Key and text are fixed, so the result is the same in each run.
  enciphered.back() ^= 1;
  EXPECT_THROW(hukugouka(enciphered), platform::CipherError);
}

TEST_F(StringCipher, SettingsErrorsNameTheSettingNeverTheValue) {
  struct Case {
    const char* what;
    std::string text;
    std::string expect;
  };
  for (const Case& c : {
           Case{"no key", "cipher_iv = fedcba9876543210\n", "setting cipher_key"},
           Case{"short key", "cipher_key = secret12\ncipher_iv = fedcba9876543210\n",
                "setting cipher_key"},
           Case{"bad iv", "cipher_key = 0123456789abcdef\ncipher_iv = secret-secret-123\n",
                "setting cipher_iv"},
           Case{"not key = value", "cipher_key 0123456789abcdef\n", "line 1"},
       }) {
    put(data.path(), "grotto.ini", c.text);
    game_settings::settings_file = data / "grotto.ini";
    try {
      RIHNdae();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const platform::SettingsError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.expect), std::string::npos) << c.what << ": " << message;
      // Both refused values begin with the first word here, so a message quoting just their start
      // fails too.
      for (auto value : {"secret", "0123456789abcdef", "fedcba9876543210"}) {
        EXPECT_EQ(message.find(value), std::string::npos) << c.what << ": " << message;
      }
    }
    // A refused file must leave no cipher behind, or later calls would encipher with a key the
    // settings did not give.
    EXPECT_FALSE(rijndael_g.has_value()) << c.what;
  }
  game_settings::settings_file = data / "missing.ini";
  EXPECT_THROW(RIHNdae(), platform::SettingsError);
}

}  // namespace
}  // namespace grotto::file_cont
