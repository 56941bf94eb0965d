#include "tests/kvx32/engines/archive_contents.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/archive_read.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/member_codec.h"
#include "core/member_crc.h"
#include "tests/support/scratch_dir.h"

std::vector<MemberContents> ReadArchive(const std::string& path, const std::string& password,
                                        std::int64_t offset) {
  std::vector<MemberContents> members;
  FdFile archive(open(path.c_str(), O_RDONLY));
  EXPECT_TRUE(archive.IsOpen()) << path;
  if (!archive.IsOpen() || archive.Seek(offset, SEEK_SET) != offset) return members;
  ScratchDir scratch;
  for (;;) {
    EntryHeader header;
    const HeaderStatus status = ReadNextHeader(archive, header);
    if (status == HeaderStatus::kEnd) break;
    if (status != HeaderStatus::kEntry) {
      ADD_FAILURE() << "damaged header in " << path;
      break;
    }
    MemberContents member;
    member.name = std::string(header.memberName());
    member.method = header.method().value_or(CipherMethod::kDes1);
    member.fileTime = header.fileTime();
    const std::int64_t dataAt = archive.Tell();
    std::string raw(header.rawSize() + header.storedSize(), '\0');
    archive.ReadAt(dataAt - static_cast<std::int64_t>(header.rawSize()), raw.data(), raw.size());
    member.raw = raw;

    FdFile stored(open((scratch / "stored").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600));
    std::uint16_t crc = 0;
    EXPECT_EQ(CopyMemberOut(archive, header.storedSize(), stored, &crc), CopyStatus::kOk);
    EXPECT_EQ(crc, header.dataCrc()) << member.name;
    stored.Seek(0, SEEK_SET);
    FdFile plain(open((scratch / "plain").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600));
    const KeyMaterial key = PrepareKeyMaterial(password.c_str(), member.method);
    TransformSource from(stored);
    TransformSink to(plain);
    const int result = MemberTransform(member.method, CipherDirection::kDecrypt, from, to, key);
    EXPECT_EQ(result, kTransformDone) << member.name;
    member.plain.resize(static_cast<std::size_t>(plain.Size()));
    plain.ReadAt(0, member.plain.data(), member.plain.size());
    members.push_back(member);
  }
  return members;
}
