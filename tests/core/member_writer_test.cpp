// Members written straight into the archive: in order, with their headers
// completed, S-Rotor members encrypted several at a time.
#include "core/member_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/archive_read.h"
#include "core/block_workers.h"
#include "core/member_codec.h"
#include "core/member_crc.h"
#include "tests/core/open_fd_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

class MemberWriterTest : public ::testing::TestWithParam<int> {
 protected:
  ~MemberWriterTest() override { SetTransformThreads(0); }

  // Reads every member back: name, time, CRC over the stored data, and the
  // decrypted contents.
  void ExpectMembers(FdFile& archive, std::int64_t from, CipherMethod method,
                     const KeyMaterial& key, const std::vector<Bytes>& files) {
    ASSERT_EQ(archive.Seek(from, SEEK_SET), from);
    for (std::size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "member " << i);
      EntryHeader header;
      ASSERT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEntry);
      EXPECT_EQ(header.memberName(), "DIR\\M" + std::to_string(i));
      EXPECT_EQ(header.fileTime(), 1000u + i);
      EXPECT_EQ(header.method(), method);
      EXPECT_EQ(header.storedSize(), StoredSizeFor(method, files[i].size()));
      const std::int64_t start = archive.Tell();
      {
        FdFile plain = OpenWrite(dir_ / "plain");
        std::uint16_t crc = 0;
        ASSERT_EQ(CopyMemberOut(archive, header.storedSize(), plain, &crc), CopyStatus::kOk);
        EXPECT_EQ(crc, header.dataCrc());
      }
      TransformSource stored(archive, start, header.storedSize());
      FdFile out = OpenWrite(dir_ / "out");
      TransformSink sink(out);
      ASSERT_EQ(MemberTransform(method, CipherDirection::kDecrypt, stored, sink, key),
                kTransformDone);
      EXPECT_TRUE(ReadFileBytes(dir_ / "out") == files[i]);
    }
    EntryHeader end;
    EXPECT_EQ(ReadNextHeader(archive, end), HeaderStatus::kEnd);
  }

  ScratchDir dir_;
};

TEST_P(MemberWriterTest, MembersKeepTheirOrderOnAnyNumberOfThreads) {
  const auto method = static_cast<CipherMethod>(GetParam());
  const KeyMaterial key = PrepareKeyMaterial("parallel key 24 bytes!!!", method);
  std::mt19937 rng(GetParam());
  std::vector<Bytes> files;
  // More members than the writer keeps in flight, of lengths around a block.
  for (int i = 0; i < 45; ++i) {
    // Members 0, 9, 18, 27 and 36 are empty. The other multiples of 5 may reach 299999 bytes and
    // the rest stay below 3000, so short members follow long ones that take more time to encrypt.
    const std::size_t size = i % 9 == 0 ? 0 : rng() % (i % 5 == 0 ? 300000 : 3000);
    files.push_back(RandomBytes(size, static_cast<std::uint32_t>(i)));
  }
  for (int threads : {1, 4, 0}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    SetTransformThreads(threads);
    FdFile archive = OpenWrite(dir_ / "archive");
    ASSERT_TRUE(archive.WriteAll("stub", 4));  // members need not start at 0
    {
      MemberWriter writer(archive, method, key);
      int transform = kTransformDone;
      for (std::size_t i = 0; i < files.size(); ++i) {
        WriteFile(dir_ / "src", files[i]);
        // The index goes into both the name and the time, so members written in the wrong order
        // fail in ExpectMembers.
        ASSERT_EQ(writer.Add(OpenRead(dir_ / "src"), "DIR\\M" + std::to_string(i),
                             static_cast<std::uint32_t>(1000 + i), nullptr, &transform),
                  WriteStatus::kOk);
        // The next member's file takes the name; the open descriptor keeps
        // this one's.
        ASSERT_EQ(unlink((dir_ / "src").c_str()), 0);
      }
      // Add may return kOk while a member is still in flight, so the end marker can only follow
      // Finish.
      ASSERT_EQ(writer.Finish(&transform), WriteStatus::kOk);
      ASSERT_TRUE(WriteEndMarker(archive));
    }
    ExpectMembers(archive, 4, method, key, files);
  }
}

TEST_P(MemberWriterTest, AFailedMemberStopsTheWriterAndIsCutBack) {
  const auto method = static_cast<CipherMethod>(GetParam());
  const KeyMaterial key = PrepareKeyMaterial("failure", method);
  const Bytes good = RandomBytes(70000, 5);
  WriteFile(dir_ / "good", good);
  WriteFile(dir_ / "bad", RandomBytes(5000, 6));
  FdFile archive = OpenWrite(dir_ / "archive");
  MemberWriter writer(archive, method, key);
  int transform = kTransformDone;
  ASSERT_EQ(writer.Add(OpenRead(dir_ / "good"), "DIR\\M0", 1000, nullptr, &transform),
            WriteStatus::kOk);
  // Reads of a descriptor opened for writing only fail.
  FdFile bad(open((dir_ / "bad").c_str(), O_WRONLY));
  // The failure may come out of this Add, the next one or Finish, depending on when the member is
  // encrypted. Each later step runs only while the status is still kOk, so the first failure is
  // the one checked.
  WriteStatus status = writer.Add(std::move(bad), "BAD", 1, nullptr, &transform);
  if (status == WriteStatus::kOk) {
    status = writer.Add(OpenRead(dir_ / "good"), "AFTER", 2, nullptr, &transform);
  }
  if (status == WriteStatus::kOk) status = writer.Finish(&transform);
  EXPECT_EQ(status, WriteStatus::kTransformFailed);
  // The status says that a transform failed, and this second result says why.
  EXPECT_EQ(transform, kTransformIoError);
  // Nothing is taken after the failure, and the failed member is gone.
  EXPECT_EQ(writer.Add(OpenRead(dir_ / "good"), "LATE", 3, nullptr, &transform), status);
  // Only the good member remains; 6 is the length of its name. Its 70000 bytes are stored as 547 *
  // 128 + 4 = 70020 bytes by S-Rotor and as 70001 by DES, giving 70053 and 70034 in all.
  EXPECT_EQ(archive.Size(),
            static_cast<std::int64_t>(2 + 25 + 6 + StoredSizeFor(method, good.size())));
  // The marker goes in at the current position, so cutting back must also have moved that to the
  // end of the good member. Otherwise ExpectMembers would not find kEnd right after it.
  ASSERT_TRUE(WriteEndMarker(archive));
  ExpectMembers(archive, 0, method, key, {good});
}

// With one thread each member is written at once and answers for itself: a
// failed one is cut back, the next follows it, and the observer hears each.
TEST_P(MemberWriterTest, OnOneThreadAFailedMemberIsCutBackAndTheNextFollows) {
  const auto method = static_cast<CipherMethod>(GetParam());
  const KeyMaterial key = PrepareKeyMaterial("one thread", method);
  struct LastDone final : TransformObserver {
    bool Report(const TransformCounters& counters) override {
      done = counters.fileDone;
      return false;
    }
    std::int64_t done = -1;
  } observer;
  const Bytes first = RandomBytes(70000, 7), second = RandomBytes(3000, 8);
  WriteFile(dir_ / "first", first);
  WriteFile(dir_ / "second", second);
  FdFile archive = OpenWrite(dir_ / "archive");
  MemberWriter writer(archive, method, key, MemberWriter::kOneThread);
  int transform = kTransformDone;
  bool archiveWriteFailed = true;
  ASSERT_EQ(writer.Add(OpenRead(dir_ / "first"), "DIR\\M0", 1000, &observer, &transform),
            WriteStatus::kOk);
  EXPECT_EQ(observer.done, static_cast<std::int64_t>(first.size()));
  FdFile bad(open((dir_ / "second").c_str(), O_WRONLY));
  EXPECT_EQ(writer.Add(std::move(bad), "BAD", 1, nullptr, &transform, &archiveWriteFailed),
            WriteStatus::kTransformFailed);
  EXPECT_EQ(transform, kTransformIoError);
  EXPECT_FALSE(archiveWriteFailed);
  ASSERT_EQ(writer.Add(OpenRead(dir_ / "second"), "DIR\\M1", 1001, nullptr, &transform),
            WriteStatus::kOk);
  ASSERT_EQ(writer.Finish(&transform), WriteStatus::kOk);
  ASSERT_TRUE(WriteEndMarker(archive));
  ExpectMembers(archive, 0, method, key, {first, second});
}

// One method of each kind, so both decryption branches of ExpectMembers run.
INSTANTIATE_TEST_SUITE_P(Methods, MemberWriterTest, ::testing::Values(0, 3));

}  // namespace
