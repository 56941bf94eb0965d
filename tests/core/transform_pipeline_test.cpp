// Files of several large buffers, which the transforms read ahead and write
// behind: every group must land at its place, once, with the CRC of what was
// written, whatever the order in which the threads finish.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

#include "core/des_file_transform.h"
#include "core/member_crc.h"
#include "core/transfer_buffer.h"
#include "tests/core/open_fd_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "tests/triciph/des_test_util.h"

namespace {

constexpr std::size_t kBuffer = kDesBufferSizes[0];

// Each group holds its own number, so that a group written at another place
// or twice cannot match the peer's encryption of the group due there.
Bytes NumberedGroups(std::size_t bytes) {
  Bytes plain(bytes);
  for (std::size_t at = 0; at < bytes; at += 8) {
    const std::uint64_t number = at / 8 * 0x9E3779B97F4A7C15u;
    std::memcpy(plain.data() + at, &number, bytes - at < 8 ? bytes - at : 8);
  }
  return plain;
}

struct CancelAt : TransformObserver {
  std::size_t reportsLeft;
  std::int64_t doneAtCancel = 0;
  explicit CancelAt(std::size_t reports) : reportsLeft(reports) {}
  bool Report(const TransformCounters& counters) override {
    if (--reportsLeft != 0) return false;
    doneAtCancel = counters.fileDone;
    return true;
  }
};

class TransformPipelineTest : public ::testing::Test {
 protected:
  // Encrypts or decrypts dir_/in into dir_/out; *crc gets the sink's CRC.
  int Run(CipherDirection direction, std::uint16_t* crc = nullptr,
          TransformObserver* observer = nullptr) {
    FdFile source = OpenRead(dir_ / "in");
    FdFile destination = OpenWrite(dir_ / "out");
    MemberCrc memberCrc;
    TransformSource from(source);
    TransformSink to(destination, &memberCrc);
    const int result = DesFileTransform(from, to, key_, DesVariant::kSingle, direction, observer);
    if (crc) *crc = memberCrc.value();
    return result;
  }

  ScratchDir dir_;
  const KeyMaterial key_ = PrepareKeyMaterial("pipeline", CipherMethod::kDes1);
};

TEST_F(TransformPipelineTest, EveryGroupAtItsPlaceWithTheCrcOfTheOutput) {
  // Several buffers and an odd tail; exactly two buffers (the last read
  // gives nothing); one byte past one buffer.
  for (std::size_t size : {3 * kBuffer + 13, 2 * kBuffer, kBuffer + 1}) {
    SCOPED_TRACE(testing::Message() << size << " bytes");
    const Bytes plain = NumberedGroups(size);
    WriteFile(dir_ / "in", plain);
    std::uint16_t crc = 0;
    ASSERT_EQ(Run(CipherDirection::kEncrypt, &crc), kTransformDone);
    const Bytes stored = ReadFileBytes(dir_ / "out");
    ASSERT_EQ(stored.size(), (size + 7) / 8 * 8 + 1);
    EXPECT_EQ(crc, MemberCrcUpdate(0, stored.data(), stored.size()));
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      destest::Block block;
      std::memcpy(block.data(), plain.data() + at, 8);
      const destest::Block expected = destest::PeerEncrypt(key_.bytes, block);
      ASSERT_EQ(std::memcmp(stored.data() + at, expected.data(), 8), 0) << "group " << at / 8;
    }
    WriteFile(dir_ / "in", stored);
    ASSERT_EQ(Run(CipherDirection::kDecrypt), kTransformDone);
    ASSERT_EQ(ReadFileBytes(dir_ / "out"), plain);
  }
}

TEST_F(TransformPipelineTest, CancelBehindLeavesExactlyTheReadsBefore) {
  const Bytes plain = NumberedGroups(4 * kBuffer);
  WriteFile(dir_ / "in", plain);
  ASSERT_EQ(Run(CipherDirection::kEncrypt), kTransformDone);
  const Bytes whole = ReadFileBytes(dir_ / "out");
  // A report in the third buffer, while the first ones are still being
  // written behind.
  CancelAt cancel(2 * kBuffer / 8192 + 77);
  ASSERT_EQ(Run(CipherDirection::kEncrypt, nullptr, &cancel), kTransformCancelled);
  const Bytes part = ReadFileBytes(dir_ / "out");
  // Whole reads of 16384 bytes before the cancel's read.
  const std::size_t kept = static_cast<std::size_t>(cancel.doneAtCancel) / 16384 * 16384;
  ASSERT_GT(kept, 2 * kBuffer);
  ASSERT_EQ(part.size(), kept);
  EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin()));
}

TEST_F(TransformPipelineTest, AWriteFailingBehindFailsTheTransform) {
  WriteFile(dir_ / "in", NumberedGroups(5 * kBuffer));
  // Writes past 2.5 buffers fail (as on a full disk), after the first ones
  // went through.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit limit = old;
  limit.rlim_cur = 5 * kBuffer / 2;
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const int result = Run(CipherDirection::kEncrypt);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, kTransformIoError);
}

// Where the further buffers cannot be had, the file goes the serial road in
// its one large buffer, to the same bytes.
int gAllocations = 0;
void* FirstAllocationOnly(std::size_t size) {
  return ++gAllocations == 1 ? std::malloc(size) : nullptr;
}

TEST_F(TransformPipelineTest, WithoutFurtherBuffersTheSerialRoadGivesTheSameBytes) {
  // Whole groups: no clock pad bytes, so every byte must agree.
  const Bytes plain = NumberedGroups(3 * kBuffer + 16);
  WriteFile(dir_ / "in", plain);
  ASSERT_EQ(Run(CipherDirection::kEncrypt), kTransformDone);
  const Bytes overlapped = ReadFileBytes(dir_ / "out");
  gAllocations = 0;
  const TransferAllocator first = {FirstAllocationOnly, std::free};
  const TransferAllocator old = SetTransferAllocator(&first);
  std::uint16_t crc = 0;
  const int result = Run(CipherDirection::kEncrypt, &crc);
  SetTransferAllocator(&old);
  ASSERT_EQ(result, kTransformDone);
  EXPECT_GT(gAllocations, 1);  // the further buffers were asked for
  EXPECT_EQ(ReadFileBytes(dir_ / "out"), overlapped);
  EXPECT_EQ(crc, MemberCrcUpdate(0, overlapped.data(), overlapped.size()));
}

}  // namespace
