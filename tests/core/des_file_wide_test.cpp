// The DES file transform on the paths large files take: many groups through
// the bitsliced kernels, a buffer shared among threads, members spanning
// several buffers. Checked against OpenSSL's DES group by group, and a
// threaded run against a one-thread run byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/block_workers.h"
#include "core/des_file_transform.h"
#include "tests/core/open_fd_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "tests/triciph/des_test_util.h"

namespace {

using destest::Block;

class DesFileWide : public ::testing::Test {
 protected:
  ~DesFileWide() override { SetTransformThreads(0); }

  Bytes Transform(const Bytes& input, const KeyMaterial& key, DesVariant variant,
                  CipherDirection direction) {
    WriteFile(dir_ / "in", input);
    FdFile source = OpenRead(dir_ / "in");
    {
      FdFile destination = OpenWrite(dir_ / "out");
      EXPECT_EQ(DesFileTransform(source, destination, key, variant, direction), kTransformDone);
    }
    return ReadFileBytes(dir_ / "out");
  }

  ScratchDir dir_;
};

// Encrypts with the peer: each stage a single DES with its 8 key bytes.
Block PeerGroup(const KeyMaterial& key, int stages, const unsigned char* plain) {
  Block block;
  std::memcpy(block.data(), plain, 8);
  for (int s = 0; s < stages; ++s) block = destest::PeerEncrypt(key.bytes + 8 * s, block);
  return block;
}

TEST_F(DesFileWide, MembersOfManyGroupsMatchAnIndependentDes) {
  // 5000 groups and 5 bytes: far more than one bitsliced batch, not a
  // multiple of any kernel's batch nor of a thread's share.
  const Bytes plain = RandomBytes(8 * 5000 + 5, 21);
  const char* passwords[] = {"single-k", "double-key-16byt", "triple-key-of-24-bytes!!"};
  for (int variant = 1; variant <= 3; ++variant) {
    SCOPED_TRACE(testing::Message() << "variant " << variant);
    const auto method = static_cast<CipherMethod>(variant);
    const KeyMaterial key = PrepareKeyMaterial(passwords[variant - 1], method);
    const Bytes stored =
        Transform(plain, key, *MethodDesVariant(method), CipherDirection::kEncrypt);
    ASSERT_EQ(stored.size(), 8 * 5001 + 1u);
    for (std::size_t g = 0; g < 5000; ++g) {
      const Block expected = PeerGroup(key, variant, plain.data() + 8 * g);
      ASSERT_EQ(std::memcmp(stored.data() + 8 * g, expected.data(), 8), 0) << "group " << g;
    }
    EXPECT_EQ(stored.back(), 5);
    // The padded group decrypts, by the peer, to the file's last 5 bytes.
    Block last;
    std::memcpy(last.data(), stored.data() + 8 * 5000, 8);
    for (int s = variant - 1; s >= 0; --s) last = destest::PeerDecrypt(key.bytes + 8 * s, last);
    EXPECT_EQ(std::memcmp(last.data(), plain.data() + 8 * 5000, 5), 0);
    EXPECT_EQ(Transform(stored, key, *MethodDesVariant(method), CipherDirection::kDecrypt), plain);
  }
}

TEST_F(DesFileWide, ThreadedRunsEqualOneThreadByteForByte) {
  const KeyMaterial key = PrepareKeyMaterial("threads!", CipherMethod::kDes1);
  std::mt19937 rng(31);
  // Lengths of whole groups (no clock pad bytes, so every byte must agree):
  // one that just reaches the threads, one past the large buffer, random.
  std::vector<std::size_t> groups = {2 * 8192, 2 * 8192 + 1, (4u << 17) + 777};
  for (int i = 0; i < 3; ++i) groups.push_back(20000 + rng() % 300000);
  for (std::size_t g : groups) {
    SCOPED_TRACE(testing::Message() << g << " groups");
    const Bytes plain = RandomBytes(8 * g, static_cast<std::uint32_t>(g));
    SetTransformThreads(1);
    const Bytes one = Transform(plain, key, DesVariant::kSingle, CipherDirection::kEncrypt);
    for (int threads : {3, 0}) {
      SetTransformThreads(threads);
      ASSERT_EQ(Transform(plain, key, DesVariant::kSingle, CipherDirection::kEncrypt), one)
          << threads << " threads";
      ASSERT_EQ(Transform(one, key, DesVariant::kSingle, CipherDirection::kDecrypt), plain)
          << threads << " threads";
    }
  }
}

}  // namespace
