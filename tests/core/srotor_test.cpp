#include "core/srotor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/le_bytes.h"
#include "core/srotor_rotor.h"
#include "gtest/gtest.h"
#include "tests/core/open_fd_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

// The cipher written out step by step over a 1024-byte work block, kept apart
// from the code under test. Returns the stored data with zero pad bytes.
Bytes ReferenceEncrypt(const std::string& password, const Bytes& plain) {
  unsigned char r[8];
  int n = 0;
  // The password has to give at least one byte here, because n divides the size below.
  while (n < 8 && n < static_cast<int>(password.size()) && password[n] != 0) {
    r[n] = static_cast<unsigned char>(password[n]);
    ++n;
  }
  std::uint32_t size = static_cast<std::uint32_t>(plain.size());
  // The length chooses the starting position: 300 bytes under an 8-byte key start at 300 % 8 = 4.
  int p = static_cast<int>(size % n);
  Bytes out(4);
  StoreLe32(out.data(), size);
  for (std::size_t at = 0; at < plain.size(); at += 128) {
    unsigned char work[1024] = {};
    std::size_t count = std::min<std::size_t>(128, plain.size() - at);
    std::memcpy(work, plain.data() + at, count);
    // The block is walked column by column, 1024 steps in all, and the rotor moves at every step.
    // Only rows k = 0 to 3 fall on the 128 data bytes; the other steps just advance the rotor. r
    // and p carry over into the next block.
    for (int j = 0; j < 32; ++j) {
      for (int k = 0; k < 32; ++k) {
        unsigned char key = static_cast<unsigned char>(r[p] ^ ((r[0] * p) % 256));
        work[32 * k + j] ^= key;
        // The last position adds r[0], which this round has already changed. With n = 1 the byte
        // is added to itself and so doubles.
        r[p] = static_cast<unsigned char>(r[p] + (p < n - 1 ? r[p + 1] : r[0]));
        // Without this a one-byte rotor that reached 0 would stay there, since 0 doubled is 0.
        if (r[p] == 0) r[p] = 1;
        if (++p == n) p = 0;
      }
    }
    // A short last block still goes out whole, its tail being keystream over zeros.
    out.insert(out.end(), work, work + 128);
  }
  return out;
}

struct Recorder : TransformObserver {
  std::vector<std::int64_t> reportedDone;
  std::int64_t fileSize = -1;  // at the last report
  std::size_t cancelAt = 0;
  bool Report(const TransformCounters& counters) override {
    reportedDone.push_back(counters.fileDone);
    fileSize = counters.fileSize;
    return reportedDone.size() == cancelAt;
  }
};

class SRotorTest : public ::testing::Test {
 protected:
  int Encrypt(const std::string& password, const Bytes& plain, Bytes& stored,
              TransformObserver* observer = nullptr) {
    return RunOn(password, plain, stored, true, observer);
  }
  int Decrypt(const std::string& password, const Bytes& stored, Bytes& plain,
              TransformObserver* observer = nullptr) {
    return RunOn(password, stored, plain, false, observer);
  }
  ScratchDir dir_;

 private:
  int RunOn(const std::string& password, const Bytes& input, Bytes& output, bool encrypt,
            TransformObserver* observer) {
    WriteFile(dir_ / "in", input);
    KeyMaterial key = PrepareKeyMaterial(password.c_str(), CipherMethod::kSRotor);
    int result;
    {
      FdFile file = OpenRead(dir_ / "in");
      // Read as a member's stored data is: a region of known length.
      TransformSource source(file, 0, static_cast<std::int64_t>(input.size()));
      FdFile destination = OpenWrite(dir_ / "out");
      TransformSink sink(destination);
      result = encrypt ? SRotorEncrypt(source, sink, key, observer)
                       : SRotorDecrypt(source, sink, key, observer);
    }
    output = ReadFileBytes(dir_ / "out");
    return result;
  }
};

// Compares stored data with the reference, pad bytes excluded.
void ExpectMatchesReference(const Bytes& stored, const std::string& password, const Bytes& plain) {
  Bytes expected = ReferenceEncrypt(password, plain);
  ASSERT_EQ(stored.size(), expected.size());
  for (std::size_t i = 0; i < 4 + plain.size(); ++i) {
    ASSERT_EQ(stored[i], expected[i]) << "byte " << i;
  }
}

TEST_F(SRotorTest, MatchesTheReferenceForEveryRotorLengthAndStartPosition) {
  const char* passwords[] = {"A",
                             "k2",
                             ("x\xff"
                              "y"),
                             "pass",
                             "fives",
                             "\x80\x01\x02\x03\x04\x05",
                             "seven77",
                             "password"};
  for (const char* password : passwords) {
    // The last size spans several buffers, read ahead and written behind.
    for (std::size_t size : {1u, 127u, 128u, 129u, 1000u, 20000u, 2300017u}) {
      SCOPED_TRACE(testing::Message() << "key " << password << " size " << size);
      Bytes plain = RandomBytes(size, static_cast<std::uint32_t>(size));
      Bytes stored, back;
      ASSERT_EQ(Encrypt(password, plain, stored), kTransformDone);
      ExpectMatchesReference(stored, password, plain);
      ASSERT_EQ(Decrypt(password, stored, back), kTransformDone);
      EXPECT_EQ(back, plain);
    }
  }
}

TEST(SRotorRotorTest, FastPathEqualsStepByStepOverManyBlocks) {
  KeyMaterial key = PrepareKeyMaterial("\x01\x02\x03\x04\x05\x06\x07\x08", CipherMethod::kSRotor);
  for (int n = 1; n <= 8; ++n) {
    KeyMaterial shorter = key;
    // A zero byte ends the key, so clearing the tail leaves a rotor of n bytes.
    std::memset(shorter.bytes + n, 0, 8 - n);
    for (std::uint32_t length : {0u, 1u, 2u, 3u, 5u, 7u}) {
      SRotorState fast, slow;
      ASSERT_TRUE(SRotorInit(fast, shorter, length));
      ASSERT_TRUE(SRotorInit(slow, shorter, length));
      Bytes a = RandomBytes(37 * 128, n), b = a;
      SRotorProcessBlocks(fast, a.data(), 37);
      SRotorProcessBlocksSlow(slow, b.data(), 37);
      ASSERT_EQ(a, b) << "n " << n << " length " << length;
      // The state has to agree as well as the data, since the next call continues from it.
      EXPECT_EQ(fast.position, slow.position);
      EXPECT_EQ(std::memcmp(fast.rotor, slow.rotor, 8), 0);
    }
  }
}

// Random keys of every length, with bytes that sum to zero often (powers of
// two, pairs that cancel), continued over calls of random block counts, so
// that every call starts at another rotor position.
TEST(SRotorRotorTest, FastPathEqualsStepByStepOnRandomKeysAndSplits) {
  std::mt19937 random(27);
  const unsigned char zeroProne[] = {0x80, 0x40, 0xC0, 0x01, 0xFF, 0x7F, 0x81};
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 1 + trial % 8;
    KeyMaterial key = PrepareKeyMaterial("", CipherMethod::kSRotor);
    for (int i = 0; i < n; ++i) {
      key.bytes[i] = random() % 2 ? zeroProne[random() % sizeof zeroProne]
                                  : static_cast<unsigned char>(1 + random() % 255);
    }
    const std::uint32_t length = static_cast<std::uint32_t>(random());
    SRotorState fast, slow;
    ASSERT_TRUE(SRotorInit(fast, key, length));
    ASSERT_TRUE(SRotorInit(slow, key, length));
    const std::size_t blocks = 1 + random() % 40;
    Bytes a = RandomBytes(blocks * 128, static_cast<std::uint32_t>(trial)), b = a;
    for (std::size_t done = 0; done < blocks;) {
      const std::size_t count = std::min<std::size_t>(blocks - done, random() % 7);
      SRotorProcessBlocks(fast, a.data() + done * 128, count);
      done += count;
    }
    SRotorProcessBlocksSlow(slow, b.data(), blocks);
    ASSERT_EQ(a, b) << "trial " << trial << " n " << n;
    ASSERT_EQ(fast.position, slow.position);
    ASSERT_EQ(std::memcmp(fast.rotor, slow.rotor, 8), 0);
  }
}

TEST_F(SRotorTest, HandWorkedKeystreams) {
  Bytes stored;
  // One-byte rotor "A": keystream 0x41, 0x82, 0x04, 0x08, ... doubling, a 0
  // becoming 1. Data byte i takes value 32*(i%32) + i/32.
  ASSERT_EQ(Encrypt("A", Bytes(128, 0), stored), kTransformDone);
  const unsigned char* block = stored.data() + 4;
  EXPECT_EQ(block[0], 0x41);
  EXPECT_EQ(block[32], 0x82);
  EXPECT_EQ(block[64], 0x04);
  EXPECT_EQ(block[96], 0x08);
  EXPECT_EQ(block[1], 0x01);  // value 32: the cycle 1, 2, 4, ..., 128 from value 8
  EXPECT_EQ(block[33], 0x02);
  // Two bytes {1, 2}, even length so p starts at 0: steps give 1, 2^3, 3,
  // 5^8; position 1 mixes in the R[0] just updated.
  ASSERT_EQ(Encrypt("\x01\x02", Bytes(128, 0), stored), kTransformDone);
  block = stored.data() + 4;
  EXPECT_EQ(block[0], 1);
  // The first step makes R[0] 1 + 2 = 3, so this value is 2 ^ 3 = 1, and R[1] becomes 2 + 3 = 5.
  // R[0] then gives 3 and becomes 8, hence 5 ^ 8 = 13 at the fourth step.
  EXPECT_EQ(block[32], 1);
  EXPECT_EQ(block[64], 3);
  EXPECT_EQ(block[96], 13);
}

TEST_F(SRotorTest, SizesOfStoredData) {
  struct Case {
    std::size_t size, stored;
  } cases[] = {{0, 4}, {1, 132}, {128, 132}, {129, 260}};
  for (const Case& c : cases) {
    Bytes plain = RandomBytes(c.size, 1), stored, back;
    ASSERT_EQ(Encrypt("key", plain, stored), kTransformDone);
    ASSERT_EQ(stored.size(), c.stored) << c.size;
    // The field holds the true length, which lets decryption drop the pad bytes.
    EXPECT_EQ(LoadLe32(stored.data()), c.size);
    ASSERT_EQ(Decrypt("key", stored, back), kTransformDone);
    EXPECT_EQ(back, plain) << c.size;
  }
}

TEST_F(SRotorTest, OnlyEightKeyBytesCountAndTheLengthMovesTheStart) {
  Bytes plain = RandomBytes(300, 2), a, b;
  ASSERT_EQ(Encrypt("ABCDEFGHIJKL", plain, a), kTransformDone);
  ASSERT_EQ(Encrypt("ABCDEFGH", plain, b), kTransformDone);
  // 304 is the length field plus the 300 data bytes; the 84 pad bytes after them differ.
  EXPECT_EQ(Bytes(a.begin(), a.begin() + 304), Bytes(b.begin(), b.begin() + 304));
  // The same first 100 bytes under lengths 100 and 101 start at other
  // positions, so their keystreams differ.
  Bytes shortPlain(plain.begin(), plain.begin() + 100),
      longPlain(plain.begin(), plain.begin() + 101);
  // 100 % 8 starts at position 4, and 101 % 8 at position 5.
  ASSERT_EQ(Encrypt("ABCDEFGH", shortPlain, a), kTransformDone);
  ASSERT_EQ(Encrypt("ABCDEFGH", longPlain, b), kTransformDone);
  EXPECT_NE(Bytes(a.begin() + 4, a.begin() + 104), Bytes(b.begin() + 4, b.begin() + 104));
}

TEST_F(SRotorTest, PadBytesAreNotDerivedFromTheLength) {
  // The length stands in the clear; pad bytes made from it would be known
  // plaintext and reveal the keystream. Two runs share only the data byte.
  Bytes plain = {0x5A}, first, second, back;
  ASSERT_EQ(Encrypt("password", plain, first), kTransformDone);
  ASSERT_EQ(Encrypt("password", plain, second), kTransformDone);
  ASSERT_EQ(first.size(), 132u);
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 5), Bytes(second.begin(), second.begin() + 5));
  // Key and length are the same in both runs, and so is the keystream. Only different pad bytes
  // can make these 127 bytes differ.
  EXPECT_NE(Bytes(first.begin() + 5, first.end()), Bytes(second.begin() + 5, second.end()));
  ASSERT_EQ(Decrypt("password", second, back), kTransformDone);
  EXPECT_EQ(back, plain);
}

TEST_F(SRotorTest, EmptyKeyIsRefusedWithoutWriting) {
  EXPECT_FALSE(SRotorKeyUsable(PrepareKeyMaterial("", CipherMethod::kSRotor)));
  // Read as a C string this ends at once, so it counts as empty.
  EXPECT_FALSE(SRotorKeyUsable(PrepareKeyMaterial("\0abc", CipherMethod::kSRotor)));
  EXPECT_TRUE(SRotorKeyUsable(PrepareKeyMaterial("a", CipherMethod::kSRotor)));
  Bytes out;
  EXPECT_EQ(Encrypt("", RandomBytes(10, 1), out), kTransformBadKey);
  // Not even the length field may be written before the key is refused.
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(Decrypt("", Bytes{10, 0, 0, 0}, out), kTransformBadKey);
  EXPECT_TRUE(out.empty());
  SRotorState state;
  EXPECT_FALSE(SRotorInit(state, PrepareKeyMaterial("", CipherMethod::kSRotor), 5));
}

TEST_F(SRotorTest, DamagedBlockCounts) {
  Bytes plain = RandomBytes(300, 3), stored, back;
  ASSERT_EQ(Encrypt("key", plain, stored), kTransformDone);
  // An extra block yields no more than N bytes.
  Bytes longer = stored;
  longer.insert(longer.end(), 128, 0x55);
  ASSERT_EQ(Decrypt("key", longer, back), kTransformDone);
  EXPECT_EQ(back, plain);
  // A missing block yields fewer bytes.
  Bytes shorter(stored.begin(), stored.end() - 128);
  // The length field still says 300, yet two whole blocks give 256 bytes and the result is not an
  // error.
  ASSERT_EQ(Decrypt("key", shorter, back), kTransformDone);
  EXPECT_EQ(back, Bytes(plain.begin(), plain.begin() + 256));
  // Not even the length field.
  EXPECT_EQ(Decrypt("key", Bytes{1, 2}, back), kTransformIoError);
}

TEST_F(SRotorTest, ReportsEvery17thBlockAndAtTheEndAndCancels) {
  // 301 blocks, the last one short: more than one of the transform's chunks.
  const std::int64_t size = 300 * 128 + 10;
  Bytes plain = RandomBytes(size, 4), stored, back;
  std::vector<std::int64_t> expected;
  for (std::int64_t block = 17; block <= 301; block += 17) expected.push_back(block * 128);
  expected.push_back(size);

  Recorder recorder;
  ASSERT_EQ(Encrypt("key", plain, stored, &recorder), kTransformDone);
  EXPECT_EQ(recorder.reportedDone, expected);
  // The reports are of the file alone: its size, and all of it done.
  EXPECT_EQ(recorder.fileSize, size);

  // Decryption counts the four length bytes and whole stored blocks.
  for (auto& done : expected) done += 4;
  expected.back() = 4 + 301 * 128;
  Recorder decryptRecorder;
  ASSERT_EQ(Decrypt("key", stored, back, &decryptRecorder), kTransformDone);
  EXPECT_EQ(decryptRecorder.reportedDone, expected);
  EXPECT_EQ(decryptRecorder.fileSize, static_cast<std::int64_t>(stored.size()));
  EXPECT_EQ(back, plain);

  // Cancelling at block 272, inside the second chunk, stops after that block.
  Recorder canceller;
  canceller.cancelAt = 16;
  Bytes partial;
  EXPECT_EQ(Decrypt("key", stored, partial, &canceller), kTransformCancelled);
  EXPECT_EQ(partial, Bytes(plain.begin(), plain.begin() + 272 * 128));
  canceller.reportedDone.clear();
  EXPECT_EQ(Encrypt("key", plain, stored, &canceller), kTransformCancelled);
  EXPECT_EQ(stored.size(), 4u + 272 * 128);

  // Four blocks: the report at the end is the only one, and a cancel there
  // is a cancel.
  Bytes small = RandomBytes(500, 5), smallStored, out;
  ASSERT_EQ(Encrypt("key", small, smallStored), kTransformDone);
  Recorder atEnd;
  atEnd.cancelAt = 1;
  EXPECT_EQ(Encrypt("key", small, out, &atEnd), kTransformCancelled);
  atEnd.reportedDone.clear();
  EXPECT_EQ(Decrypt("key", smallStored, out, &atEnd), kTransformCancelled);
  EXPECT_EQ(atEnd.reportedDone, (std::vector<std::int64_t>{4 + 4 * 128}));
}

TEST_F(SRotorTest, SourceTooLongForTheLengthFieldIsRefused) {
  // A sparse file one byte longer than 32 bits can count.
  {
    FdFile big = OpenWrite(dir_ / "big");
    // This is 2^32, which would wrap to 0 in the 4-byte length field and decrypt to an empty file.
    ASSERT_TRUE(big.Truncate(0x100000000ll));
  }
  FdFile source = OpenRead(dir_ / "big");
  FdFile destination = OpenWrite(dir_ / "out");
  KeyMaterial key = PrepareKeyMaterial("key", CipherMethod::kSRotor);
  EXPECT_EQ(SRotorEncrypt(source, destination, key), kTransformTooLarge);
  // The size is checked before anything is written.
  EXPECT_EQ(destination.Size(), 0);
}

}  // namespace
