// The user passwords in KVX32.INI, checked against OpenSSL's DES: the stored
// block is deciphered by the peer under the shipped storage key, and values
// the peer enciphers load back.
#include "kvx32/base/password_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kvx32/base/password_slots.h"
#include "kvx32/base/settings_defaults.h"
#include "kvx32/base/user_passwords.h"
#include "platform/profile/private_profile.h"
#include "tests/support/config_home.h"
#include "tests/support/file_helpers.h"
#include "tests/triciph/des_test_util.h"

namespace fs = std::filesystem;
using destest::Block;

namespace {

// The value shipped in the defaults file; stored passwords were written
// under it and must go on loading.
constexpr char kShippedKey[] = "Qx7-Lumen/Orbit+Vane#42k";

std::string Stored(const char* key) {
  return GetPrivateProfileString("KVX32", key, "<none>", 4096, "KVX32.INI");
}

// Each 8-byte part through the peer's DES stages, decryption order.
std::string PeerDecipher(const std::string& hex, const std::string& key) {
  // The length sets the strength: 8 bytes pass through one DES stage, 16 through two and 24
  // through three. Stage s takes key bytes 8*s to 8*s+7, so a shorter value uses only the front of
  // the key. The parts are handled independently, without chaining.
  const auto bytes = destest::FromHex(hex);
  const std::size_t stages = bytes.size() / 8;
  std::string plain;
  for (std::size_t part = 0; part < stages; ++part) {
    Block block;
    std::copy_n(bytes.begin() + static_cast<long>(8 * part), 8, block.begin());
    // Undoes the last stage first. The test comes before the decrement, so three stages give s =
    // 2, 1, 0 and the unsigned counter never indexes below zero.
    for (std::size_t s = stages; s-- > 0;) {
      block =
          destest::PeerDecrypt(reinterpret_cast<const unsigned char*>(key.data()) + 8 * s, block);
    }
    plain.append(block.begin(), block.end());
  }
  return plain;
}

// The inverse of PeerDecipher: every stage encrypts, in rising key order, and the result is
// written as lower-case hex. The plain text must be a multiple of 8 bytes long, since the division
// drops a shorter tail.
std::string PeerEncipher(const std::string& plain, const std::string& key) {
  const std::size_t stages = plain.size() / 8;
  std::string hex;
  for (std::size_t part = 0; part < stages; ++part) {
    Block block;
    std::copy_n(plain.begin() + static_cast<long>(8 * part), 8, block.begin());
    for (std::size_t s = 0; s < stages; ++s) {
      block =
          destest::PeerEncrypt(reinterpret_cast<const unsigned char*>(key.data()) + 8 * s, block);
    }
    for (unsigned char c : block) {
      // Two digits and the terminating zero that snprintf writes.
      char digits[3];
      std::snprintf(digits, sizeof digits, "%02x", c);
      hex += digits;
    }
  }
  return hex;
}

std::string Text(const PasswordBuffer& b) { return {b.password().begin(), b.password().end()}; }

class PasswordStorageTest : public ::testing::Test {
 protected:
  // The defaults path and Users() outlive a single test, so both are reset here; otherwise
  // passwords of an earlier test could make a load appear to work.
  void SetUp() override {
    SetSettingsDefaultsPathForTest({});
    Users() = UserPasswords();
  }
  void TearDown() override { SetSettingsDefaultsPathForTest({}); }
  void Ini(const std::string& text) { WriteFile(home_.ProfileDir() / "KVX32.INI", text); }

  // Saves one password per strength in buffers of 8, 16 and 24 bytes, in the order DES1, DES2,
  // DES3. A messageId of 0 in the result means success.
  SaveFailure Save(const char* des1, const char* des2, const char* des3) {
    PasswordBuffer a(8), b(16), c(24);
    a.Assign(des1);
    b.Assign(des2);
    c.Assign(des3);
    return SaveUserPasswords({&a, &b, &c});
  }

  ConfigHome home_;
};

TEST_F(PasswordStorageTest, TheDefaultsFileBesideTheProgramShipsTheStorageKey) {
  ASSERT_TRUE(fs::exists(SettingsDefaultsPath())) << SettingsDefaultsPath();
  EXPECT_EQ(ReadSettingOrShippedDefault(kStorageKeySetting), kShippedKey);
}

TEST_F(PasswordStorageTest, StoredBlocksDecipherWithThePeerUnderTheShippedKey) {
  // The blocks of 8, 16 and 24 bytes become 16, 32 and 48 hex digits, whatever the length of the
  // password inside: "x" still fills a whole block.
  ASSERT_EQ(Save("x", "sixteen-chars-16", "twenty-four-characters!!").messageId, 0);

  const std::string duk = Stored("DUK");
  ASSERT_EQ(duk.size(), 16u);
  EXPECT_EQ(duk.find_first_not_of("0123456789abcdef"), std::string::npos) << duk;
  const std::string des1 = PeerDecipher(duk, kShippedKey);
  // Only the password and its zero are compared, as the six bytes after them are random filler.
  // The explicit length keeps the zero in the expected string.
  EXPECT_EQ(des1.substr(0, 2), std::string("x\0", 2));

  const std::string du2 = Stored("DU2");
  ASSERT_EQ(du2.size(), 32u);
  EXPECT_EQ(PeerDecipher(du2, kShippedKey), "sixteen-chars-16");

  // A password that fills its block is stored without a terminating zero.
  const std::string du3 = Stored("DU3");
  ASSERT_EQ(du3.size(), 48u);
  EXPECT_EQ(PeerDecipher(du3, kShippedKey), "twenty-four-characters!!");

  // A successful save updates both copies, the passwords in effect and the saved ones.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Users().inEffect[i].SamePassword(Users().saved[i])) << i;
  }
}

TEST_F(PasswordStorageTest, TheFillerIsFreshRandomBytesAtEverySave) {
  ASSERT_EQ(Save("x", "y", "z").messageId, 0);
  const std::string first = Stored("DUK") + Stored("DU2") + Stored("DU3");
  ASSERT_EQ(Save("x", "y", "z").messageId, 0);
  const std::string second = Stored("DUK") + Stored("DU2") + Stored("DU3");
  // The first 16 digits of `first` are the earlier DUK. It is compared on its own because the
  // joined strings would differ even if only one of the three fields had fresh filler.
  EXPECT_NE(Stored("DUK"), first.substr(0, 16));
  EXPECT_NE(first, second);
}

TEST_F(PasswordStorageTest, SavedPasswordsLoadBack) {
  ASSERT_EQ(Save("x", "0123456789abcdef", "twenty-four-characters!!").messageId, 0);
  // Forgets the passwords in memory, so what is checked below can only have come from the settings
  // file.
  Users() = UserPasswords();
  ASSERT_TRUE(LoadUserPasswords());
  EXPECT_EQ(Text(Users().inEffect[0]), "x");
  EXPECT_EQ(Text(Users().inEffect[1]), "0123456789abcdef");
  EXPECT_EQ(Text(Users().inEffect[2]), "twenty-four-characters!!");
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_FALSE(Users().DiffersFromSaved(i == 0   ? CipherMethod::kDes1
                                          : i == 1 ? CipherMethod::kDes2
                                                   : CipherMethod::kDes3));
}

TEST_F(PasswordStorageTest, ValuesWrittenUnderTheShippedKeyLoad) {
  // Six letters, the zero and one filler byte make 8 bytes; the next block has 7 + 9 = 16. The
  // lengths are explicit because the literals contain zeros, and the filler after the zero must
  // not show up in the loaded password.
  const std::string block1 = std::string("secret\0\x7f", 8);
  const std::string block2 = std::string("double\0", 7) + std::string(9, '\xaa');
  const std::string block3 = "a password of 24 chars!!";
  // Digits beyond the block are ignored.
  Ini("[KVX32]\nDUK=" + PeerEncipher(block1, kShippedKey) + "ffff\nDU2=" +
      PeerEncipher(block2, kShippedKey) + "\nDU3=" + PeerEncipher(block3, kShippedKey) + "\n");
  ASSERT_TRUE(LoadUserPasswords());
  // kSRotor has no stored value of its own: it yields the password from DUK, the same one that
  // kDes1 yields below.
  EXPECT_EQ(Text(Users().InEffect(CipherMethod::kSRotor)), "secret");
  EXPECT_EQ(Text(Users().InEffect(CipherMethod::kDes2)), "double");
  EXPECT_EQ(Text(Users().InEffect(CipherMethod::kDes3)), block3);
  EXPECT_EQ(Text(Users().Saved(CipherMethod::kDes1)), "secret");
}

TEST_F(PasswordStorageTest, AbsentKeysGiveEmptyPasswords) {
  // A leftover password that loading has to replace with an empty one, not keep because its key is
  // absent.
  Users().inEffect[0].Assign("old");
  Ini("[KVX32]\nDEA=1\n");
  ASSERT_TRUE(LoadUserPasswords());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Users().inEffect[i].empty()) << i;
    EXPECT_TRUE(Users().saved[i].empty()) << i;
  }
  EXPECT_FALSE(Users().DiffersFromSaved(CipherMethod::kDes1));
}

TEST_F(PasswordStorageTest, AStorageKeyInTheSettingsFileTakesPrecedence) {
  // Has 24 characters, enough for three stages of 8 key bytes. Loading after the reset shows that
  // reading picks the same key as saving did.
  const std::string own = "my own storage key here!";
  Ini("[KVX32]\nPSK=" + own + "\n");
  ASSERT_EQ(Save("x", "y", "z").messageId, 0);
  EXPECT_EQ(PeerDecipher(Stored("DUK"), own).substr(0, 2), std::string("x\0", 2));
  Users() = UserPasswords();
  ASSERT_TRUE(LoadUserPasswords());
  EXPECT_EQ(Text(Users().inEffect[0]), "x");
}

TEST_F(PasswordStorageTest, WithoutAStorageKeyNothingIsStoredOrRead) {
  Ini("[KVX32]\nDUK=0123456789abcdef\n");
  // The settings file has no PSK entry and the defaults file does not exist, so neither source can
  // supply a storage key.
  SetSettingsDefaultsPathForTest(home_.root() / "missing.ini");
  EXPECT_FALSE(LoadUserPasswords());
  EXPECT_TRUE(Users().inEffect[0].empty());

  // The failure names the defaults file that was looked for, and the earlier DUK stays as it was
  // instead of being overwritten with something unreadable.
  const SaveFailure failure = Save("x", "y", "z");
  EXPECT_EQ(failure.messageId, 3);
  EXPECT_EQ(failure.detail, (home_.root() / "missing.ini").string());
  EXPECT_EQ(Stored("DUK"), "0123456789abcdef");
  // Taken into effect all the same, but not saved.
  EXPECT_EQ(Text(Users().inEffect[0]), "x");
  EXPECT_TRUE(Users().DiffersFromSaved(CipherMethod::kDes1));
}

TEST_F(PasswordStorageTest, ASettingsFileThatCannotBeWrittenIsReported) {
  // A directory of that name makes opening for writing fail whatever rights the test runs with,
  // which a read-only file would not do for a privileged user.
  fs::create_directories(home_.ProfileDir() / "KVX32.INI");  // a directory: no file
  const SaveFailure failure = Save("x", "y", "z");
  // The number tells this failure from a missing storage key, which gives 3; the detail names the
  // settings file here, not the defaults file.
  EXPECT_EQ(failure.messageId, 10);
  EXPECT_EQ(failure.detail, (home_.ProfileDir() / "KVX32.INI").string());
  EXPECT_TRUE(Users().DiffersFromSaved(CipherMethod::kDes1));
}

// Twenty characters are cut to "twenty c" in the slot of 8 but fit whole into the slot of 24. The
// string_view carries the length 5, so Assign itself has to stop at the zero.
TEST(PasswordSlotsTest, SlotsCutAtTheirCapacityAndAtAZeroByte) {
  PasswordSlots& buffers = Slots();
  buffers.ForMethod(CipherMethod::kDes1).Assign("twenty characters!!!");
  buffers.ForMethod(CipherMethod::kDes3).Assign("twenty characters!!!");
  buffers.ForMethod(CipherMethod::kDes2).Assign(std::string_view("ab\0cd", 5));
  EXPECT_EQ(Text(buffers.slot8), "twenty c");
  EXPECT_EQ(Text(buffers.slot24), "twenty characters!!!");
  EXPECT_EQ(Text(buffers.slot16), "ab");
  // Compares addresses: both methods share one buffer, so assigning a password for one changes it
  // for the other.
  EXPECT_EQ(&buffers.ForMethod(CipherMethod::kSRotor), &buffers.slot8);
  // Slots() hands out a shared object, so clearing it also keeps these values from later tests.
  buffers.Clear();
  EXPECT_TRUE(buffers.slot8.empty() && buffers.slot16.empty() && buffers.slot24.empty());
}

}  // namespace
