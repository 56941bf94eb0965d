#pragma once
#include <cstddef>
#include <cstdint>

#include "core/entry_header.h"
#include "core/fd_file.h"
#include "core/transform_progress.h"

enum class HeaderStatus {
  kEntry,    // a member header was read; the archive stands at its stored data
  kEnd,      // the end marker was read
  kDamaged,  // sum mismatch, name length not fitting, or the file ended early
};

// Reads the next header at the archive's current position.
HeaderStatus ReadNextHeader(FdFile& archive, EntryHeader& header);

// Seeks storedSize bytes forward, to the next member. False on seek failure.
bool SkipMember(FdFile& archive, std::uint32_t storedSize);

// Skips an extension chain between header and stored data: a block of
// extraLength bytes whose last two bytes give the next block's length, until
// a length of 0. Nothing to do for extraLength 0. False on read failure.
bool SkipExtensionChain(FdFile& archive, std::uint16_t extraLength);

enum class CopyStatus { kOk, kReadShort, kWriteFailed, kStopped };

// Copies storedSize bytes of stored data from the archive to destination,
// computing their MemberCrc into *crc (may be nullptr). kReadShort when the
// archive ends or a read fails before storedSize bytes. With an observer,
// each chunk written is reported (fileSize storedSize, fileDone the bytes
// copied so far); kStopped when the observer asks to stop.
CopyStatus CopyMemberOut(FdFile& archive, std::uint32_t storedSize, FdFile& destination,
                         std::uint16_t* crc, TransformObserver* observer = nullptr);

// The MemberCrc of storedSize bytes of stored data read where they stand in
// the archive, from offset on, without moving the file position, so that a
// reader checks a member before decrypting it from the same place. False
// when the archive ends or a read fails first.
bool StoredDataCrcAt(FdFile& archive, std::int64_t offset, std::uint32_t storedSize,
                     std::uint16_t* crc);

// Whether a file starting with these bytes is an archive: bytes 2 to 6 hold
// one of the four signatures. Needs at least 7 bytes.
bool IsArchiveStart(const unsigned char* bytes, std::size_t count);
// The same test on an open file; its position is not moved.
bool RecognizeArchive(FdFile& file);
