// Single DES against OpenSSL over many random keys and blocks, and the
// composites against consecutive single-DES stages of the peer.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "tests/triciph/des_test_util.h"
#include "triciph/triciph.h"

namespace {

using destest::Block;
using destest::PeerDecrypt;
using destest::PeerEncrypt;
using destest::ToHex;

template <std::size_t N>
std::array<unsigned char, N> RandomBytes(std::mt19937_64& rng) {
  std::array<unsigned char, N> bytes;
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(rng());
  return bytes;
}

// Runs one operation under the key already loaded, into a separate block, so the caller can still
// compare with the input.
Block Apply(void (*op)(const unsigned char*, unsigned char*), const Block& in) {
  Block out{};
  op(in.data(), out.data());
  return out;
}

TEST(DesPeer, SingleDesMatchesOpenSslOnRandomKeysAndBlocks) {
  // The fixed seed gives the same keys and blocks on each run, so a failure can be repeated.
  std::mt19937_64 rng(0x4B5658);
  for (int k = 0; k < 2000; ++k) {
    const auto key = RandomBytes<8>(rng);
    DesSetKey1(key.data());
    for (int b = 0; b < 8; ++b) {
      const Block plain = RandomBytes<8>(rng);
      const Block cipher = Apply(DesEncrypt1, plain);
      ASSERT_EQ(ToHex(cipher), ToHex(PeerEncrypt(key.data(), plain)))
          << "key " << ToHex(key.data(), 8) << " block " << ToHex(plain);
      // Decrypting a random block checks decryption against the peer by itself. The round trip
      // below would also pass if both directions shared the same mistake.
      ASSERT_EQ(ToHex(Apply(DesDecrypt1, plain)), ToHex(PeerDecrypt(key.data(), plain)));
      ASSERT_EQ(ToHex(Apply(DesDecrypt1, cipher)), ToHex(plain));
    }
  }
}

// Builds the expected values by chaining the peer's single stages. The 24 key bytes are split into
// k1, k2 and k3 of 8 bytes each, and the double variant uses the first two.
TEST(DesPeer, DoubleAndTripleEncryptAtEveryStage) {
  std::mt19937_64 rng(0xDE3);
  for (int k = 0; k < 300; ++k) {
    const auto key = RandomBytes<24>(rng);
    const unsigned char* k1 = key.data();
    const unsigned char* k2 = key.data() + 8;
    const unsigned char* k3 = key.data() + 16;
    const Block plain = RandomBytes<8>(rng);

    DesSetKey2(key.data());
    const Block two = PeerEncrypt(k2, PeerEncrypt(k1, plain));
    ASSERT_EQ(ToHex(Apply(DesEncrypt2, plain)), ToHex(two));
    // Decryption undoes the stages from the last key to the first, here k2 and then k1.
    ASSERT_EQ(ToHex(Apply(DesDecrypt2, plain)), ToHex(PeerDecrypt(k1, PeerDecrypt(k2, plain))));
    ASSERT_EQ(ToHex(Apply(DesDecrypt2, two)), ToHex(plain));

    DesSetKey3(key.data());
    const Block three = PeerEncrypt(k3, PeerEncrypt(k2, PeerEncrypt(k1, plain)));
    ASSERT_EQ(ToHex(Apply(DesEncrypt3, plain)), ToHex(three));
    ASSERT_EQ(ToHex(Apply(DesDecrypt3, plain)),
              ToHex(PeerDecrypt(k1, PeerDecrypt(k2, PeerDecrypt(k3, plain)))));
    ASSERT_EQ(ToHex(Apply(DesDecrypt3, three)), ToHex(plain));
  }
}

// With equal parts, an encrypt-decrypt-encrypt composite would collapse into a single encryption.
// Here every stage encrypts, so two and three stages must match the peer's repeated encryption and
// differ from one stage.
TEST(DesPeer, EqualKeyPartsStillRunEveryStage) {
  const unsigned char k[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
  unsigned char key[24];
  for (int i = 0; i < 24; ++i) key[i] = k[i % 8];
  const Block plain = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  const Block once = PeerEncrypt(k, plain);
  const Block twice = PeerEncrypt(k, once);
  const Block thrice = PeerEncrypt(k, twice);

  DesSetKey2(key);
  EXPECT_EQ(ToHex(Apply(DesEncrypt2, plain)), ToHex(twice));
  EXPECT_NE(ToHex(twice), ToHex(once));
  DesSetKey3(key);
  EXPECT_EQ(ToHex(Apply(DesEncrypt3, plain)), ToHex(thrice));
  EXPECT_NE(ToHex(thrice), ToHex(once));
}

TEST(DesPeer, ZeroSecondHalfRunsSecondStageWithZeroKey) {
  // Only eight bytes are given, so the language sets the second half to zero. That half must still
  // count as a key and not as a sign to skip the second stage.
  unsigned char key[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  const unsigned char zero[8] = {};
  const Block plain = {'K', 'r', 'y', 'v', 'o', 'x', '!', 0};
  DesSetKey2(key);
  const Block got = Apply(DesEncrypt2, plain);
  EXPECT_EQ(ToHex(got), ToHex(PeerEncrypt(zero, PeerEncrypt(key, plain))));
  EXPECT_NE(ToHex(got), ToHex(PeerEncrypt(key, plain)));
  EXPECT_EQ(ToHex(Apply(DesDecrypt2, got)), ToHex(plain));
}

// The loaded schedules outlive each call and are shared by the variants. After DesSetKey3 and then
// DesSetKey1, triple encryption uses the new first key with the old second and third, so the order
// of these two calls matters.
TEST(DesPeer, SetKeyReplacesOnlyTheSchedulesItCovers) {
  std::mt19937_64 rng(7);
  const auto key = RandomBytes<24>(rng);
  const auto other = RandomBytes<8>(rng);
  const Block plain = RandomBytes<8>(rng);
  DesSetKey3(key.data());
  DesSetKey1(other.data());
  const Block expected =
      PeerEncrypt(key.data() + 16, PeerEncrypt(key.data() + 8, PeerEncrypt(other.data(), plain)));
  EXPECT_EQ(ToHex(Apply(DesEncrypt3, plain)), ToHex(expected));
}

TEST(DesPeer, InputAndOutputMayBeTheSameBytes) {
  std::mt19937_64 rng(11);
  const auto key = RandomBytes<24>(rng);
  DesSetKey3(key.data());
  using Op = void (*)(const unsigned char*, unsigned char*);
  // Each operation is compared with its own result in a separate buffer, so one loaded triple key
  // serves all six and the peer isn't needed. An operation that wrote output before it had read
  // all its input would differ.
  const Op ops[] = {DesEncrypt1, DesEncrypt2, DesEncrypt3, DesDecrypt1, DesDecrypt2, DesDecrypt3};
  for (Op op : ops) {
    const Block plain = RandomBytes<8>(rng);
    Block inPlace = plain;
    op(inPlace.data(), inPlace.data());
    EXPECT_EQ(ToHex(inPlace), ToHex(Apply(op, plain)));
  }
}

}  // namespace
