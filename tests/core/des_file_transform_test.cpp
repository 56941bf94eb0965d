#include "core/des_file_transform.h"

#include <fcntl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/transfer_buffer.h"
#include "gtest/gtest.h"
#include "tests/core/open_fd_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "triciph/triciph.h"

namespace {

struct Recorder : TransformObserver {
  std::vector<std::int64_t> reportedDone;  // fileDone at each report
  std::int64_t fileSize = -1;              // at the last report
  std::size_t reads = 0;
  std::size_t cancelAt = 0;  // 1-based report number that cancels; 0 never
  bool Report(const TransformCounters& counters) override {
    reportedDone.push_back(counters.fileDone);
    fileSize = counters.fileSize;
    return reportedDone.size() == cancelAt;
  }
  void OnBufferRead() override { ++reads; }
};

KeyMaterial KeyFor(int variant) {
  const char* passwords[] = {"", "secret12", "0123456789abcdef", "triple-des-key-of-24-byt"};
  return PrepareKeyMaterial(passwords[variant], static_cast<CipherMethod>(variant));
}

class DesFileTransformTest : public ::testing::Test {
 protected:
  int Run(const Bytes& input, Bytes& output, int variant, CipherDirection direction,
          TransformObserver* observer = nullptr) {
    WriteFile(dir_ / "in", input);
    FdFile file = OpenRead(dir_ / "in");
    // Read as a member's stored data is: a region of known length.
    TransformSource source(file, 0, static_cast<std::int64_t>(input.size()));
    int result;
    {
      FdFile destination = OpenWrite(dir_ / "out");
      TransformSink sink(destination);
      result = DesFileTransform(source, sink, KeyFor(variant), static_cast<DesVariant>(variant),
                                direction, observer);
    }
    output = ReadFileBytes(dir_ / "out");
    return result;
  }
  ScratchDir dir_;
};

TEST_F(DesFileTransformTest, StoredSizesCountByteAndRoundTripForEveryVariant) {
  struct Case {
    std::size_t size;
    std::size_t stored;
    unsigned char countByte;
  } cases[] = {
      {0, 1, 8},         {1, 9, 1},         {8, 9, 8}, {9, 17, 1},
      {16384, 16385, 8}, {16377, 16385, 1},  // the count byte alone in the second read
      {16385, 16393, 1},                     // a one-byte group alone in the second read
      {40001, 40009, 1},
  };
  for (int variant = 1; variant <= 3; ++variant) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "variant " << variant << " size " << c.size);
      Bytes plain = RandomBytes(c.size, static_cast<std::uint32_t>(c.size + variant));
      Bytes stored, back;
      ASSERT_EQ(Run(plain, stored, variant, CipherDirection::kEncrypt), kTransformDone);
      ASSERT_EQ(stored.size(), c.stored);
      EXPECT_EQ(stored.back(), c.countByte);
      ASSERT_EQ(Run(stored, back, variant, CipherDirection::kDecrypt), kTransformDone);
      EXPECT_EQ(back, plain);
    }
  }
}

TEST_F(DesFileTransformTest, GroupsAreEncryptedAloneWithTheVariantsComposite) {
  Bytes plain = RandomBytes(24, 3);
  plain.insert(plain.end(), plain.begin(), plain.begin() + 8);  // a repeated group
  Bytes stored;
  ASSERT_EQ(Run(plain, stored, 3, CipherDirection::kEncrypt), kTransformDone);
  KeyMaterial key = KeyFor(3);
  DesSetKey3(key.bytes);
  for (std::size_t g = 0; g < 4; ++g) {
    unsigned char expected[8];
    DesEncrypt3(plain.data() + 8 * g, expected);
    EXPECT_EQ(std::memcmp(stored.data() + 8 * g, expected, 8), 0) << g;
  }
}

TEST_F(DesFileTransformTest, PadBytesFillOnlyTheLastGroup) {
  // 29 bytes: three whole groups, then 5 data bytes and 3 pad bytes.
  Bytes plain = RandomBytes(29, 6), first, second;
  ASSERT_EQ(Run(plain, first, 1, CipherDirection::kEncrypt), kTransformDone);
  ASSERT_EQ(Run(plain, second, 1, CipherDirection::kEncrypt), kTransformDone);
  ASSERT_EQ(first.size(), 33u);
  ASSERT_EQ(second.size(), 33u);
  // The clock touches nothing but the padded group.
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 24), Bytes(second.begin(), second.begin() + 24));
  EXPECT_EQ(first.back(), 5);
  EXPECT_EQ(second.back(), 5);
  KeyMaterial key = KeyFor(1);
  DesSetKey1(key.bytes);
  for (const Bytes* stored : {&first, &second}) {
    unsigned char last[8];
    DesDecrypt1(stored->data() + 24, last);
    EXPECT_EQ(Bytes(last, last + 5), Bytes(plain.begin() + 24, plain.end()));
  }
}

// Appends bytes to the source after its first read, as a file still being
// written would grow.
struct GrowingSource : TransformObserver {
  std::string path;
  Bytes more;
  bool Report(const TransformCounters&) override { return false; }
  void OnBufferRead() override {
    if (more.empty()) return;
    FdFile file(open(path.c_str(), O_WRONLY | O_APPEND));
    EXPECT_TRUE(file.WriteAll(more.data(), more.size()));
    more.clear();
  }
};

TEST_F(DesFileTransformTest, SourceGrowingAfterAPartialGroupEndsAtThatGroup) {
  Bytes plain = RandomBytes(5, 7), stored, back;
  GrowingSource growing;
  growing.path = dir_ / "in";
  growing.more = RandomBytes(8, 8);
  ASSERT_EQ(Run(plain, stored, 1, CipherDirection::kEncrypt, &growing), kTransformDone);
  ASSERT_EQ(stored.size(), 9u);
  EXPECT_EQ(stored.back(), 5);
  ASSERT_EQ(Run(stored, back, 1, CipherDirection::kDecrypt), kTransformDone);
  EXPECT_EQ(back, plain);
}

TEST_F(DesFileTransformTest, DamagedStoredDataStillEndsCleanly) {
  // No count byte at all: the whole last group is kept.
  Bytes plain = RandomBytes(16, 5), stored, back;
  ASSERT_EQ(Run(plain, stored, 1, CipherDirection::kEncrypt), kTransformDone);
  stored.pop_back();
  ASSERT_EQ(Run(stored, back, 1, CipherDirection::kDecrypt), kTransformDone);
  EXPECT_EQ(back, plain);
  // An out-of-range count byte keeps at most the group.
  stored.push_back(0xFF);
  ASSERT_EQ(Run(stored, back, 1, CipherDirection::kDecrypt), kTransformDone);
  EXPECT_EQ(back, plain);
}

// Allocation hook: fails every request of at least failFrom bytes.
std::size_t gFailFrom = 0;
std::vector<std::size_t> gRequests;
void* LimitedAllocate(std::size_t size) {
  gRequests.push_back(size);
  return size >= gFailFrom ? nullptr : std::malloc(size);
}

class AllocatorScope {
 public:
  explicit AllocatorScope(std::size_t failFrom) {
    gFailFrom = failFrom;
    gRequests.clear();
    TransferAllocator limited = {LimitedAllocate, std::free};
    old_ = SetTransferAllocator(&limited);
  }
  ~AllocatorScope() { SetTransferAllocator(&old_); }

 private:
  TransferAllocator old_;
};

TEST_F(DesFileTransformTest, BufferHalvesDownTo4096AndFailsWithResult2) {
  {
    // The large buffer first, then 16384 halved down to 4096.
    AllocatorScope scope(0);
    Bytes out;
    EXPECT_EQ(Run(RandomBytes(100, 1), out, 1, CipherDirection::kEncrypt), kTransformNoMemory);
    EXPECT_EQ(gRequests, (std::vector<std::size_t>{4u << 20, 16384, 8192, 4096}));
    EXPECT_TRUE(out.empty());
  }
  {
    // With 8192-byte reads, 8185 bytes give 8193 stored bytes: the count byte
    // crosses the smaller buffer's boundary.
    AllocatorScope scope(16384);
    Bytes plain = RandomBytes(8185, 2), stored, back;
    Recorder recorder;
    ASSERT_EQ(Run(plain, stored, 2, CipherDirection::kEncrypt), kTransformDone);
    EXPECT_EQ(stored.size(), 8193u);
    ASSERT_EQ(Run(stored, back, 2, CipherDirection::kDecrypt, &recorder), kTransformDone);
    EXPECT_EQ(recorder.reads, 2u);
    EXPECT_EQ(back, plain);
  }
}

TEST_F(DesFileTransformTest, ReportsAtTheVariantsIntervalAndAfterTheLastRead) {
  // Three full 16384-byte reads. Reports fall where the bytes still to
  // process in the buffer are a multiple of the interval, never before the
  // file's first group, and once more at the end.
  Bytes plain = RandomBytes(3 * 16384, 9);
  for (int variant = 1; variant <= 3; ++variant) {
    std::int64_t interval = 8192 >> (variant - 1);
    std::vector<std::int64_t> expected;
    for (std::int64_t done = interval; done < 3 * 16384; done += interval) {
      expected.push_back(done);
    }
    expected.push_back(3 * 16384);
    Recorder recorder;
    Bytes stored;
    ASSERT_EQ(Run(plain, stored, variant, CipherDirection::kEncrypt, &recorder), kTransformDone);
    EXPECT_EQ(recorder.reportedDone, expected) << variant;
    EXPECT_EQ(recorder.reads, 3u);
    // The reports are of the file alone: its size, and all of it done.
    EXPECT_EQ(recorder.fileSize, 3 * 16384);

    // Decryption reports at the same points: the count byte, alone in a
    // fourth read, is no group and is not counted.
    Recorder decryptRecorder;
    Bytes back;
    ASSERT_EQ(Run(stored, back, variant, CipherDirection::kDecrypt, &decryptRecorder),
              kTransformDone);
    EXPECT_EQ(decryptRecorder.reportedDone, expected) << variant;
    EXPECT_EQ(decryptRecorder.reads, 4u);
    EXPECT_EQ(decryptRecorder.fileSize, static_cast<std::int64_t>(stored.size()));
    EXPECT_EQ(back, plain);
  }
}

TEST_F(DesFileTransformTest, ReadsOfPartialGroupsReportOnlyAtTheEnd) {
  // 16384 + 100 bytes: the second read is not whole groups.
  Recorder recorder;
  Bytes stored;
  ASSERT_EQ(Run(RandomBytes(16484, 4), stored, 1, CipherDirection::kEncrypt, &recorder),
            kTransformDone);
  EXPECT_EQ(recorder.reportedDone, (std::vector<std::int64_t>{8192, 16384 + 104}));
}

TEST_F(DesFileTransformTest, CancellationReturns1AtOnce) {
  for (CipherDirection direction : {CipherDirection::kEncrypt, CipherDirection::kDecrypt}) {
    Recorder recorder;
    recorder.cancelAt = 1;
    Bytes out;
    EXPECT_EQ(Run(RandomBytes(5 * 16384 + 1, 8), out, 1, direction, &recorder),
              kTransformCancelled);
    EXPECT_EQ(recorder.reportedDone, std::vector<std::int64_t>{8192});
    // Stopped inside the first buffer: nothing of it was written.
    EXPECT_TRUE(out.empty());
  }
}

TEST_F(DesFileTransformTest, CancellingAtTheReportAfterTheLastReadReturns1) {
  // 100 bytes make one read without report points: the only report is the
  // last one, and its answer counts too.
  for (CipherDirection direction : {CipherDirection::kEncrypt, CipherDirection::kDecrypt}) {
    Recorder recorder;
    recorder.cancelAt = 1;
    Bytes out;
    EXPECT_EQ(Run(RandomBytes(100, 3), out, 2, direction, &recorder), kTransformCancelled);
    EXPECT_EQ(recorder.reportedDone.size(), 1u);
  }
}

TEST_F(DesFileTransformTest, ReadAndWriteFailuresGiveMinus1) {
  KeyMaterial key = KeyFor(1);
  WriteFile(dir_ / "in", RandomBytes(100, 1));
  {
    FdFile source = OpenRead(dir_ / "in");
    FdFile readOnly = OpenRead(dir_ / "in");  // writes to it fail
    EXPECT_EQ(
        DesFileTransform(source, readOnly, key, DesVariant::kSingle, CipherDirection::kEncrypt),
        kTransformIoError);
  }
  {
    FdFile writeOnly(open((dir_ / "w").c_str(), O_WRONLY | O_CREAT, 0600));  // reads fail
    FdFile destination = OpenWrite(dir_ / "out");
    EXPECT_EQ(DesFileTransform(writeOnly, destination, key, DesVariant::kSingle,
                               CipherDirection::kDecrypt),
              kTransformIoError);
  }
}

}  // namespace
