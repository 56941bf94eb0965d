/*
 * Pins down how a password becomes a zero-filled key of the method's length, how methods map to
 * signatures, key lengths and stored sizes, and what the 8-, 16- and 24-byte block ciphers give.
 * The two longer ciphers are compared with composites built from single DES, one stage after
 * another. Each such stage sets the key in one call and encrypts in the next, so the two calls
 * must stay paired.
 */
#include "core/key_material.h"

#include <cstring>
#include <string>

#include "core/cipher_block.h"
#include "core/cipher_method.h"
#include "gtest/gtest.h"
#include "triciph/triciph.h"

namespace {

TEST(PrepareKeyMaterialTest, TakesBytesUpToFirstZeroAndFillsWithZeros) {
  struct Case {
    std::string password;
    CipherMethod method;
    std::string expected;  // the key bytes, zero bytes included
  } cases[] = {
      {"", CipherMethod::kSRotor, std::string(8, '\0')},
      {"abc", CipherMethod::kDes1, std::string("abc") + std::string(5, '\0')},
      {"ABCDEFGHIJ", CipherMethod::kSRotor, "ABCDEFGH"},
      {"ABCDEFGHIJ", CipherMethod::kDes2, "ABCDEFGHIJ" + std::string(6, '\0')},
      {std::string(30, 'x'), CipherMethod::kDes3, std::string(24, 'x')},
      // A hex-entered 0x00 ends the key: later bytes count as zero.
      {std::string("\x12\x34\x00\x56", 4), CipherMethod::kDes1,
       std::string("\x12\x34", 2) + std::string(6, '\0')},
  };
  for (const Case& c : cases) {
    // The size is passed along because a password may hold a zero byte: the last case hands over
    // four bytes and keeps two.
    KeyMaterial key = PrepareKeyMaterial(reinterpret_cast<const unsigned char*>(c.password.data()),
                                         c.password.size(), c.method);
    ASSERT_EQ(key.length, c.expected.size()) << c.password;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(key.bytes), key.length), c.expected)
        << c.password;
    // Nothing beyond the method's length is set.
    for (std::size_t i = key.length; i < sizeof key.bytes; ++i) EXPECT_EQ(key.bytes[i], 0);
  }
}

TEST(PrepareKeyMaterialTest, ReadsNoMoreThanTheKeyLengthOfAnUnterminatedBuffer) {
  // Exactly as long as a kDes1 key, so reading a ninth byte would leave the array.
  char full[8];
  std::memset(full, 'k', sizeof full);  // no terminator
  KeyMaterial key = PrepareKeyMaterial(full, CipherMethod::kDes1);
  EXPECT_EQ(std::memcmp(key.bytes, "kkkkkkkk", 8), 0);
}

TEST(CipherMethodTest, SignaturesKeyLengthsAndIdentification) {
  struct Case {
    CipherMethod method;
    const char* signature;
    std::size_t keyLength;
  } cases[] = {{CipherMethod::kSRotor, "-SRT-", 8},
               {CipherMethod::kDes1, "-DES-", 8},
               {CipherMethod::kDes2, "-DE2-", 16},
               {CipherMethod::kDes3, "-DE3-", 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(MethodSignature(c.method), c.signature);
    EXPECT_EQ(MethodKeyLength(c.method), c.keyLength);
    EXPECT_EQ(IdentifyMethod(c.signature), c.method);
  }
  EXPECT_FALSE(IdentifyMethod("-XOR-").has_value());
  // One character short: a prefix of a signature must not match.
  EXPECT_FALSE(IdentifyMethod("-DES").has_value());
  EXPECT_FALSE(MethodFromNumber(4).has_value());
  EXPECT_EQ(MethodFromNumber(2), CipherMethod::kDes2);
}

TEST(CipherMethodTest, StoredSizeAndThe32BitLimit) {
  EXPECT_EQ(StoredSizeFor(CipherMethod::kSRotor, 0), 4u);
  // 129 bytes need two 128-byte blocks, and the 4-byte length makes 260.
  EXPECT_EQ(StoredSizeFor(CipherMethod::kSRotor, 129), 260u);
  EXPECT_EQ(StoredSizeFor(CipherMethod::kDes1, 0), 1u);
  // 9 bytes fill two groups of 8, and one trailing byte makes 17.
  EXPECT_EQ(StoredSizeFor(CipherMethod::kDes3, 9), 17u);
  // The largest sources whose stored data still fits 32 bits, and one more.
  EXPECT_TRUE(StoredSizeFits(CipherMethod::kSRotor, 0xFFFFFF80u));
  // 0xFFFFFF80 is a multiple of 128 and leaves room for the 4 length bytes. One byte more rounds
  // up to 2^32.
  EXPECT_FALSE(StoredSizeFits(CipherMethod::kSRotor, 0xFFFFFF81u));
  EXPECT_TRUE(StoredSizeFits(CipherMethod::kDes2, 0xFFFFFFF8u));
  EXPECT_FALSE(StoredSizeFits(CipherMethod::kDes2, 0xFFFFFFF9u));
  // Cut to 32 bits this size would be 0 and seem to fit, so the check has to work in 64 bits.
  EXPECT_FALSE(StoredSizeFits(CipherMethod::kDes1, 1ull << 40));
}

// The classic worked example of single DES.
const unsigned char kKey[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
const unsigned char kPlain[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const unsigned char kCipher[8] = {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};

TEST(CipherBlockTest, Block8IsSingleDes) {
  unsigned char out[8];
  CipherBlock8(kPlain, out, kKey, CipherDirection::kEncrypt);
  EXPECT_EQ(std::memcmp(out, kCipher, 8), 0);
  CipherBlock8(out, out, kKey, CipherDirection::kDecrypt);  // in place
  EXPECT_EQ(std::memcmp(out, kPlain, 8), 0);
}

// E(K) of one block by single DES, for building the composites by hand.
void Single(const unsigned char* key, const unsigned char* in, unsigned char* out) {
  // DesEncrypt1 takes no key and uses the one set last, so the key is set anew for every stage.
  DesSetKey1(key);
  DesEncrypt1(in, out);
}

TEST(CipherBlockTest, Block16And24EncryptEachHalfWithChainedSingleDes) {
  unsigned char key[24];
  unsigned char in[24];
  for (int i = 0; i < 24; ++i) {
    // The cast wraps from i = 15 on (0x110 becomes 0x10). The three 8-byte keys differ, so stages
    // run in the wrong order would show.
    key[i] = static_cast<unsigned char>(0x11 * (i + 1));
    in[i] = static_cast<unsigned char>(i * 7 + 3);
  }
  unsigned char out16[16], out24[24], expected[24], t[8];
  CipherBlock16(in, out16, key, CipherDirection::kEncrypt);
  // The halves do not depend on each other. Within a half both stages encrypt, first with key
  // bytes 0 to 7, then with 8 to 15.
  for (int b = 0; b < 16; b += 8) {
    Single(key, in + b, t);
    Single(key + 8, t, expected + b);
  }
  EXPECT_EQ(std::memcmp(out16, expected, 16), 0);

  CipherBlock24(in, out24, key, CipherDirection::kEncrypt);
  for (int b = 0; b < 24; b += 8) {
    Single(key, in + b, t);
    Single(key + 8, t, t);
    Single(key + 16, t, expected + b);
  }
  EXPECT_EQ(std::memcmp(out24, expected, 24), 0);

  unsigned char back[24];
  CipherBlock16(out16, back, key, CipherDirection::kDecrypt);
  EXPECT_EQ(std::memcmp(back, in, 16), 0);
  CipherBlock24(out24, back, key, CipherDirection::kDecrypt);
  EXPECT_EQ(std::memcmp(back, in, 24), 0);
}

}  // namespace
