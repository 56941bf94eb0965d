#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "core/archive_read.h"
#include "core/archive_write.h"
#include "core/le_bytes.h"
#include "core/member_crc.h"
#include "core/sfx_layout.h"
#include "gtest/gtest.h"
#include "tests/core/open_fd_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

// GoogleTest builds a new fixture object for each test, so no test sees the scratch files of
// another.
class ArchiveTest : public ::testing::Test {
 protected:
  // Appends a member whose stored data is `data` to the open archive.
  WriteStatus Append(FdFile& archive, const Bytes& data, CipherMethod method,
                     const std::string& name, std::uint32_t time,
                     std::size_t chunk = kKvdChunkSize) {
    // The same scratch file is rewritten on each call and opened afresh, so WriteMember reads this
    // member's data from its start.
    WriteFile(dir_ / "data", data);
    FdFile stored = OpenRead(dir_ / "data");
    return WriteMember(archive, stored, method, name, time, chunk);
  }
  ScratchDir dir_;
};

TEST_F(ArchiveTest, MembersWrittenReadBackSkippedAndCopiedOut) {
  Bytes first = RandomBytes(3000, 1), second = RandomBytes(17, 2);
  {
    FdFile archive = OpenWrite(dir_ / "a.kx3");
    ASSERT_EQ(Append(archive, first, CipherMethod::kDes3, "DIR\\FIRST.TXT", 0x12345678),
              WriteStatus::kOk);
    ASSERT_EQ(Append(archive, second, CipherMethod::kSRotor, "B", 7, kKvx32ChunkSize),
              WriteStatus::kOk);
    ASSERT_TRUE(WriteEndMarker(archive));
  }
  Bytes bytes = ReadFileBytes(dir_ / "a.kx3");
  // Per member: the length and sum bytes, the name, 25 fixed header bytes and the stored data.
  // That is 3040 + 45, and 1 for the end marker: 3086.
  ASSERT_EQ(bytes.size(), (2 + 13 + 25 + 3000) + (2 + 1 + 25 + 17) + 1u);
  // The first header byte by byte.
  const unsigned char* h = bytes.data() + 2;
  // The length byte counts neither itself nor the sum byte: 25 fixed bytes + 13 for the name = 38.
  EXPECT_EQ(bytes[0], 38);
  EXPECT_EQ(bytes[1], HeaderSum(h, 38));
  EXPECT_EQ(std::memcmp(h, "-DE3-", 5), 0);
  EXPECT_EQ(LoadLe32(h + 5), 3000u);
  EXPECT_EQ(LoadLe32(h + 9), 3000u);
  EXPECT_EQ(LoadLe32(h + 13), 0x12345678u);
  EXPECT_EQ(h[17], 0x20);
  EXPECT_EQ(h[18], 0x01);
  EXPECT_EQ(h[19], 13);
  EXPECT_EQ(std::memcmp(h + 20, "DIR\\FIRST.TXT", 13), 0);
  // The fields behind the name move with its length. The name starts at 20, so 13 characters put
  // the CRC at 33, reserved2 at 35 and extraLength at 36.
  EXPECT_EQ(LoadLe16(h + 33), MemberCrcUpdate(0, first.data(), first.size()));
  EXPECT_EQ(h[35], 0x20);
  EXPECT_EQ(LoadLe16(h + 36), 0);
  EXPECT_EQ(bytes.back(), 0);

  FdFile archive = OpenRead(dir_ / "a.kx3");
  EntryHeader header;
  ASSERT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEntry);
  EXPECT_EQ(header.method(), CipherMethod::kDes3);
  EXPECT_EQ(header.memberName(), "DIR\\FIRST.TXT");
  EXPECT_EQ(header.fileTime(), 0x12345678u);
  EXPECT_EQ(header.storedSize(), 3000u);
  EXPECT_EQ(header.extraLength(), 0);
  // Needed before the next ReadNextHeader, which would otherwise take stored data for a header.
  ASSERT_TRUE(SkipMember(archive, header.storedSize()));

  ASSERT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEntry);
  EXPECT_EQ(header.method(), CipherMethod::kSRotor);
  EXPECT_EQ(header.memberName(), "B");
  FdFile out = OpenWrite(dir_ / "out");
  std::uint16_t crc = 0;
  ASSERT_EQ(CopyMemberOut(archive, header.storedSize(), out, &crc), CopyStatus::kOk);
  // The CRC covers the stored bytes as they lie in the archive, so it can be checked without a
  // key.
  EXPECT_EQ(crc, header.dataCrc());
  EXPECT_EQ(ReadFileBytes(dir_ / "out"), second);
  EXPECT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEnd);
}

// One member worked out by hand, so that writer and reader cannot agree on a
// wrong sum. The header bytes add up to 918, 0x96 modulo 256: "-DES-" 310,
// the two sizes 1 + 1, the time 276, reserved1 33, the name length 1, "A" 65,
// the CRC 0xC601 of the byte 8 (0x01 + 0xC6) 199, reserved2 32.
const Bytes kHandMadeArchive = {
    26,   0x96,                   // headerLength, headerSum
    '-',  'D',  'E',  'S',  '-',  // signature
    1,    0,    0,    0,          // storedSize
    1,    0,    0,    0,          // storedSizeCopy
    0x78, 0x56, 0x34, 0x12,       // fileTime
    0x20, 0x01,                   // reserved1
    1,    'A',                    // nameLength, memberName
    0x01, 0xC6,                   // dataCrc
    0x20, 0,    0,                // reserved2, extraLength
    8,                            // stored data
    0,                            // end marker
};

TEST_F(ArchiveTest, HeaderSumWorkedOutByHand) {
  {
    FdFile archive = OpenWrite(dir_ / "a");
    ASSERT_EQ(Append(archive, Bytes{8}, CipherMethod::kDes1, "A", 0x12345678), WriteStatus::kOk);
    ASSERT_TRUE(WriteEndMarker(archive));
  }
  EXPECT_EQ(ReadFileBytes(dir_ / "a"), kHandMadeArchive);

  // The right sum and its two neighbours: being off by one in either direction has to be noticed.
  for (const unsigned char sum : {0x96, 0x95, 0x97}) {
    Bytes bytes = kHandMadeArchive;
    bytes[1] = sum;
    WriteFile(dir_ / "b", bytes);
    FdFile archive = OpenRead(dir_ / "b");
    EntryHeader header;
    EXPECT_EQ(ReadNextHeader(archive, header),
              sum == 0x96 ? HeaderStatus::kEntry : HeaderStatus::kDamaged)
        << int{sum};
  }
}

TEST_F(ArchiveTest, EmptyStoredDataAndCopyUnchanged) {
  {
    FdFile archive = OpenWrite(dir_ / "old");
    // A single byte 8 is what DES encryption stores for an empty file: no groups, just the count
    // byte.
    ASSERT_EQ(Append(archive, Bytes{8}, CipherMethod::kDes1, "EMPTY.", 1), WriteStatus::kOk);
    ASSERT_EQ(Append(archive, RandomBytes(1000, 3), CipherMethod::kDes2, "X", 2), WriteStatus::kOk);
    ASSERT_TRUE(WriteEndMarker(archive));
  }
  // Merge: every member copied verbatim gives the same archive.
  {
    FdFile source = OpenRead(dir_ / "old");
    FdFile merged = OpenWrite(dir_ / "new");
    EntryHeader header;
    int members = 0;
    while (ReadNextHeader(source, header) == HeaderStatus::kEntry) {
      ASSERT_EQ(CopyMemberUnchanged(header, source, merged), CopyStatus::kOk);
      ++members;
    }
    // The loop ends on a damaged header just as on the end marker; the count shows that it did not
    // stop early.
    EXPECT_EQ(members, 2);
    ASSERT_TRUE(WriteEndMarker(merged));
  }
  EXPECT_EQ(ReadFileBytes(dir_ / "new"), ReadFileBytes(dir_ / "old"));
}

TEST_F(ArchiveTest, MemberNameLimits) {
  FdFile archive = OpenWrite(dir_ / "a");
  // 230 is the longest name that fits: 25 + 230 = 255, the largest value of the one-byte header
  // length. 231 would need 256.
  ASSERT_EQ(Append(archive, Bytes{8}, CipherMethod::kDes1, std::string(230, 'N'), 0),
            WriteStatus::kOk);
  EXPECT_EQ(ReadFileBytes(dir_ / "a")[0], 255);
  std::int64_t size = archive.Size();
  // Longer names are refused, never cut; nothing is written.
  EXPECT_EQ(Append(archive, Bytes{8}, CipherMethod::kDes1, std::string(231, 'N'), 0),
            WriteStatus::kNameInvalid);
  EXPECT_EQ(Append(archive, Bytes{8}, CipherMethod::kDes1, "", 0), WriteStatus::kNameInvalid);
  EXPECT_EQ(archive.Size(), size);
  // The position matters as well as the size, since the next member is written where the file
  // stands.
  EXPECT_EQ(archive.Tell(), size);
}

TEST_F(ArchiveTest, FailedWritesLeaveNoHalfMember) {
  FdFile archive = OpenWrite(dir_ / "a");
  ASSERT_EQ(Append(archive, Bytes{8}, CipherMethod::kDes1, "ONE", 0), WriteStatus::kOk);
  std::int64_t size = archive.Size();
  // Stored data that cannot be read.
  FdFile unreadable(open((dir_ / "w").c_str(), O_WRONLY | O_CREAT, 0600));
  // The descriptor is write-only, so the file has a size of 3 but every read fails. WriteMember
  // must then take back whatever it had already added to the archive.
  ASSERT_TRUE(unreadable.WriteAll("abc", 3));
  EXPECT_EQ(WriteMember(archive, unreadable, CipherMethod::kDes1, "TWO", 0, 1024),
            WriteStatus::kReadFailed);
  EXPECT_EQ(archive.Size(), size);
  EXPECT_EQ(archive.Tell(), size);
  // Stored data longer than storedSize can hold (a sparse file).
  FdFile huge = OpenWrite(dir_ / "huge");
  // 2^32 bytes, one more than the four-byte storedSize can express (0xFFFFFFFF).
  ASSERT_TRUE(huge.Truncate(0x100000000ll));
  EXPECT_EQ(WriteMember(archive, huge, CipherMethod::kDes1, "TWO", 0, 1024),
            WriteStatus::kStoredTooLarge);
  EXPECT_EQ(archive.Size(), size);
}

// Raw member bytes for the damage cases: a header of the given name whose
// sum is made correct after the changes.
Bytes MemberBytes(const std::string& name, const Bytes& data) {
  EntryHeader header;
  EXPECT_TRUE(header.Build(CipherMethod::kDes1, name, 0, static_cast<std::uint32_t>(data.size()),
                           MemberCrcUpdate(0, data.data(), data.size())));
  Bytes bytes(header.rawBytes(), header.rawBytes() + header.rawSize());
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// Sums as many bytes as the length byte now says, so a changed length has to be in place before
// the call.
void FixSum(Bytes& member) { member[1] = HeaderSum(member.data() + 2, member[0]); }

TEST_F(ArchiveTest, DamagedAndTruncatedHeaders) {
  // The name has 8 characters, so the header length is 25 + 8 = 33; the cases below break this
  // relation one way at a time.
  Bytes good = MemberBytes("NAME.TXT", Bytes(9, 1));
  Bytes badSum = good;
  // Flips a bit in the top byte of storedSize and leaves the sum as it was; the real sum is now 64
  // higher.
  badSum[10] ^= 0x40;
  Bytes nameTooLong = good;  // nameLength claims more than the header holds
  // 25 + 40 = 65 is more than the 33 bytes present. The 3 used below gives 28 and leaves 5 bytes
  // unexplained, which is damage too.
  nameTooLong[2 + 19] = 40;
  FixSum(nameTooLong);
  Bytes nameTooShort = good;
  nameTooShort[2 + 19] = 3;
  FixSum(nameTooShort);
  Bytes shortHeader = good;  // L below the smallest header
  // A name has at least one character, so the smallest valid header length is 26.
  shortHeader[0] = 25;
  FixSum(shortHeader);
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty file, no end marker", {}},
      {"sum mismatch", badSum},
      {"name length past the header", nameTooLong},
      {"name length short of the header", nameTooShort},
      {"header length 25", shortHeader},
      {"only the length byte", Bytes(good.begin(), good.begin() + 1)},
      {"header cut short", Bytes(good.begin(), good.begin() + 20)},
  };
  for (const Case& c : cases) {
    WriteFile(dir_ / "a", c.bytes);
    FdFile archive = OpenRead(dir_ / "a");
    EntryHeader header;
    EXPECT_EQ(ReadNextHeader(archive, header), HeaderStatus::kDamaged) << c.what;
  }
}

TEST_F(ArchiveTest, EndMarkerOnlyAndAnUnfilledHeader) {
  // A zero where a header length would stand is the end marker; only that byte is consumed, hence
  // position 1.
  WriteFile(dir_ / "a", Bytes{0, 0x55});  // nothing after the marker is read
  FdFile archive = OpenRead(dir_ / "a");
  EntryHeader header;
  EXPECT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEnd);
  EXPECT_EQ(archive.Tell(), 1);
  // A header never filled has no fields, and reading them stays inside it.
  EXPECT_EQ(header.headerLength(), 0u);
  EXPECT_EQ(header.dataCrc(), 0);
  EXPECT_EQ(header.extraLength(), 0);
  EXPECT_EQ(header.memberName(), "");
  EXPECT_FALSE(header.method().has_value());
}

TEST_F(ArchiveTest, TruncatedStoredDataAndUnknownSignature) {
  Bytes data = RandomBytes(100, 5);
  Bytes unknown = MemberBytes("U", data);
  std::memcpy(unknown.data() + 2, "-XYZ-", 5);
  // The signature is part of the summed bytes. Without this the member would be reported as
  // damaged, not as an entry of unknown method.
  FixSum(unknown);
  Bytes bytes = unknown;
  Bytes good = MemberBytes("G", data);
  bytes.insert(bytes.end(), good.begin(), good.end() - 10);  // cut inside the data
  WriteFile(dir_ / "a", bytes);

  FdFile archive = OpenRead(dir_ / "a");
  EntryHeader header;
  ASSERT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEntry);
  EXPECT_FALSE(header.method().has_value());
  EXPECT_EQ(header.signature(), "-XYZ-");
  // An unknown method does not stop the reading: storedSize is enough to get past the member.
  ASSERT_TRUE(SkipMember(archive, header.storedSize()));
  ASSERT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEntry);
  EXPECT_EQ(header.memberName(), "G");
  FdFile out = OpenWrite(dir_ / "out");
  // The header promises 100 bytes and 90 are left. The CRC pointer may be null when the sum is not
  // wanted.
  EXPECT_EQ(CopyMemberOut(archive, header.storedSize(), out, nullptr), CopyStatus::kReadShort);
}

TEST_F(ArchiveTest, ReadAndWriteFailuresAreReported) {
  Bytes member = MemberBytes("M", RandomBytes(50, 9));
  WriteFile(dir_ / "a", member);
  EntryHeader header;
  {
    FdFile unreadable(open((dir_ / "a").c_str(), O_WRONLY));
    // A failed read is reported like a damaged header; the status does not tell the two apart.
    EXPECT_EQ(ReadNextHeader(unreadable, header), HeaderStatus::kDamaged);
  }
  FdFile archive = OpenRead(dir_ / "a");
  ASSERT_EQ(ReadNextHeader(archive, header), HeaderStatus::kEntry);
  FdFile readOnly = OpenRead(dir_ / "a");  // writes to it fail
  EXPECT_EQ(CopyMemberOut(archive, header.storedSize(), readOnly, nullptr),
            CopyStatus::kWriteFailed);
  EXPECT_EQ(CopyMemberUnchanged(header, archive, readOnly), CopyStatus::kWriteFailed);
  EXPECT_FALSE(WriteEndMarker(readOnly));
}

TEST_F(ArchiveTest, ExtensionChainIsSkipped) {
  // Blocks of 6 and 4 bytes, each ending in the next block's length.
  Bytes bytes = {9, 9, 9, 9, 4, 0, 7, 7, 0, 0, 'D'};
  WriteFile(dir_ / "a", bytes);
  FdFile archive = OpenRead(dir_ / "a");
  // The first block is 9 9 9 9 and the length 4, the second 7 7 and the length 0, which ends the
  // chain. 6 + 4 = 10 bytes are passed and 'D' is next.
  ASSERT_TRUE(SkipExtensionChain(archive, 6));
  EXPECT_EQ(archive.Tell(), 10);
  EXPECT_TRUE(SkipExtensionChain(archive, 0));
  EXPECT_EQ(archive.Tell(), 10);
  EXPECT_FALSE(SkipExtensionChain(archive, 300));  // runs past the end
}

TEST_F(ArchiveTest, RecognitionBySignatureAtBytes2To6) {
  Bytes member = MemberBytes("A", Bytes{8});
  // The filler puts no signature at bytes 2 to 6, and the real archive behind it must not be
  // found: recognition looks at the start only.
  Bytes selfDecrypting(kSfxArchiveOffset, 0x7F);
  selfDecrypting.insert(selfDecrypting.end(), member.begin(), member.end());
  struct Case {
    const char* what;
    Bytes bytes;
    bool archive;
  } cases[] = {
      {"archive", member, true},
      {"end marker only", Bytes{0}, false},
      {"too short", Bytes(member.begin(), member.begin() + 6), false},
      {"self-decrypting file", selfDecrypting, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsArchiveStart(c.bytes.data(), c.bytes.size()), c.archive) << c.what;
    WriteFile(dir_ / "f", c.bytes);
    FdFile file = OpenRead(dir_ / "f");
    // Starting from 1 shows that RecognizeArchive examines the start of the file wherever it
    // stands, and then restores the position.
    ASSERT_EQ(file.Seek(1, SEEK_SET), 1);
    EXPECT_EQ(RecognizeArchive(file), c.archive) << c.what;
    EXPECT_EQ(file.Tell(), 1) << c.what;
  }
}

// Stored data large enough to be checked in pieces on several threads, at
// an odd place in the file, and one running past the file's end.
TEST_F(ArchiveTest, StoredDataCrcOfALargeMemberWhereItStands) {
  const Bytes file = RandomBytes((9u << 20) + 4099, 5);
  WriteFile(dir_ / "large", file);
  FdFile archive = OpenRead(dir_ / "large");
  for (std::uint32_t size : {9u << 20, (8u << 20) + 1, 70000u}) {
    std::uint16_t crc = 0;
    ASSERT_TRUE(StoredDataCrcAt(archive, 4097, size, &crc)) << size;
    EXPECT_EQ(crc, MemberCrcUpdate(0, file.data() + 4097, size)) << size;
  }
  std::uint16_t crc = 0;
  EXPECT_FALSE(StoredDataCrcAt(archive, 4100, 9u << 20, &crc));
  EXPECT_EQ(archive.Tell(), 0);
}

}  // namespace
