/*
 * Writes a member in one pass: a provisional header, the transform's output through a sink that
 * also feeds the CRC, then the final header over the first. Size and CRC are known only after the
 * last stored byte, so they are read from the sink and the CRC object. Once writing has begun,
 * each failure only sets status and falls through to the single rollback at the end.
 */
#include "core/encrypt_member.h"

#include <unistd.h>

#include "core/des_file_transform.h"
#include "core/member_crc.h"
#include "core/srotor.h"
#include "core/transform_io.h"

WriteStatus EncryptMember(FdFile& archive, FdFile& source, CipherMethod method,
                          const KeyMaterial& key, std::string_view memberName,
                          std::uint32_t fileTime, TransformObserver* observer, int* transformResult,
                          bool* archiveWriteFailed) {
  *transformResult = kTransformDone;
  if (archiveWriteFailed) *archiveWriteFailed = false;
  EntryHeader header;
  // A bad name is refused before the archive is touched. The header's size depends on the name
  // alone, so these zeros reserve the exact room the final header needs.
  if (!header.Build(method, memberName, 0, 0, 0)) return WriteStatus::kNameInvalid;
  const std::int64_t start = archive.Tell();
  if (start < 0) return WriteStatus::kWriteFailed;

  WriteStatus status = WriteStatus::kOk;
  MemberCrc crc;
  TransformSink sink(archive, &crc);
  if (!archive.WriteAll(header.rawBytes(), header.rawSize())) {
    status = WriteStatus::kWriteFailed;
  } else {
    const auto variant = MethodDesVariant(method);
    TransformSource from(source);
    const int result = variant ? DesFileTransform(from, sink, key, *variant,
                                                  CipherDirection::kEncrypt, nullptr, observer)
                               : SRotorEncrypt(source, sink, key, nullptr, observer);
    if (result != kTransformDone) {
      *transformResult = result;
      if (archiveWriteFailed) *archiveWriteFailed = sink.failed();
      status = WriteStatus::kTransformFailed;
    } else if (sink.written() > 0xFFFFFFFFu) {
      // The header's size field has 32 bits.
      status = WriteStatus::kStoredTooLarge;
    } else {
      header.Build(method, memberName, fileTime, static_cast<std::uint32_t>(sink.written()),
                   crc.value());
      // Writing by offset keeps the position after the stored data.
      if (!archive.WriteAllAt(start, header.rawBytes(), header.rawSize())) {
        status = WriteStatus::kWriteFailed;
      }
    }
  }
  if (status != WriteStatus::kOk) {
    // Leave no half member behind.
    archive.Truncate(start);
    archive.Seek(start, SEEK_SET);
  }
  return status;
}
