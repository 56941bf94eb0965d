// Runs every Key/In/Out vector of des_vectors.txt through the block service.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/triciph/des_test_util.h"
#include "triciph/des_blocks.h"
#include "triciph/triciph.h"

namespace {

using destest::Block;
using destest::FromHex;
using destest::ToHex;

// One test case. The key's length decides between single, double and triple DES, and line is where
// its Key line stands, for failure messages.
struct Vector {
  int line = 0;
  std::vector<unsigned char> key;
  Block in{};
  Block out{};
};

// Key starts a new case, In fills it and Out completes and stores it, so In has to come before
// Out. Two In/Out pairs under one Key give two cases with the same key and line number.
std::vector<Vector> LoadVectors(const char* path) {
  std::vector<Vector> vectors;
  std::ifstream file(path);
  std::string text;
  Vector current;
  int lineNumber = 0;
  while (std::getline(file, text)) {
    ++lineNumber;
    std::istringstream fields(text);
    std::string name;
    std::string equals;
    std::string value;
    // Skips blank lines, headings and anything else not written as name, "=" and value with spaces
    // between; "Key=01" is one word and is skipped as well.
    if (!(fields >> name >> equals >> value) || equals != "=") continue;
    const std::vector<unsigned char> bytes = FromHex(value);
    if (name == "Key") {
      current = Vector{};
      current.line = lineNumber;
      current.key = bytes;
    } else if ((name == "In" || name == "Out") && bytes.size() == 8) {
      std::copy(bytes.begin(), bytes.end(), (name == "In" ? current.in : current.out).begin());
      if (name == "Out") vectors.push_back(current);
    }
  }
  return vectors;
}

// Loads the key with the call that fits its length and returns the variant, 1 to 3. Any other
// length returns 0 and leaves the loaded key as it was.
int SetKeyFor(const std::vector<unsigned char>& key) {
  switch (key.size()) {
    case 8:
      DesSetKey1(key.data());
      return 1;
    case 16:
      DesSetKey2(key.data());
      return 2;
    case 24:
      DesSetKey3(key.data());
      return 3;
    default:
      return 0;
  }
}

// Runs under the key last loaded, so SetKeyFor must come first; variant must be 1 to 3, as it
// indexes the table less one.
void EncryptOne(int variant, const Block& in, Block& out) {
  using Op = void (*)(const unsigned char*, unsigned char*);
  static const Op kOps[] = {DesEncrypt1, DesEncrypt2, DesEncrypt3};
  kOps[variant - 1](in.data(), out.data());
}

void DecryptOne(int variant, const Block& in, Block& out) {
  using Op = void (*)(const unsigned char*, unsigned char*);
  static const Op kOps[] = {DesDecrypt1, DesDecrypt2, DesDecrypt3};
  kOps[variant - 1](in.data(), out.data());
}

TEST(DesKnownAnswers, EveryVectorEncryptsAndDecrypts) {
  const std::vector<Vector> vectors = LoadVectors(KRYVOX_DES_VECTORS);
  // Without a minimum, an unreadable file would give no vectors and the loop would pass without
  // testing anything.
  ASSERT_GE(vectors.size(), 130u) << "vector file not read: " << KRYVOX_DES_VECTORS;
  int byVariant[4] = {};
  for (const Vector& v : vectors) {
    SCOPED_TRACE("des_vectors.txt line " + std::to_string(v.line));
    const int variant = SetKeyFor(v.key);
    // Must stop the test here, since variant 0 would index the operation tables at -1.
    ASSERT_NE(variant, 0) << "key of " << v.key.size() << " bytes";
    ++byVariant[variant];

    Block got{};
    EncryptOne(variant, v.in, got);
    EXPECT_EQ(ToHex(got), ToHex(v.out));
    DecryptOne(variant, v.out, got);
    EXPECT_EQ(ToHex(got), ToHex(v.in));

    // The many-blocks path gets its own schedules from the key bytes and overwrites its input,
    // hence the copy.
    Block viaBlocks = v.in;
    DesKeySchedules schedules;
    const auto desVariant = static_cast<DesVariant>(variant);
    ASSERT_EQ(DesPrepareSchedules(desVariant, v.key.data(), &schedules), kDesBlocksDone);
    ASSERT_EQ(DesEncryptBlocks(&schedules, desVariant, viaBlocks.data(), 1), kDesBlocksDone);
    EXPECT_EQ(ToHex(viaBlocks), ToHex(v.out));
  }
  EXPECT_GT(byVariant[1], 0);
  EXPECT_GT(byVariant[2], 0);
  EXPECT_GT(byVariant[3], 0);
}

TEST(DesKnownAnswers, ParityBitsAreIgnored) {
  for (const Vector& v : LoadVectors(KRYVOX_DES_VECTORS)) {
    SCOPED_TRACE("des_vectors.txt line " + std::to_string(v.line));
    std::vector<unsigned char> flipped = v.key;
    // Flips the lowest bit of each key byte, which DES uses only for parity: 0x13 becomes 0x12,
    // yet the expected output stays the same.
    for (unsigned char& byte : flipped) byte ^= 0x01;
    const int variant = SetKeyFor(flipped);
    Block got{};
    EncryptOne(variant, v.in, got);
    EXPECT_EQ(ToHex(got), ToHex(v.out));
  }
}

}  // namespace
