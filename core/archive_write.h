#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/archive_read.h"
#include "core/cipher_method.h"
#include "core/entry_header.h"
#include "core/fd_file.h"

enum class WriteStatus {
  kOk,
  kNameInvalid,      // member name empty or longer than 230 bytes
  kStoredTooLarge,   // stored data longer than 0xFFFFFFFF bytes
  kReadFailed,       // the stored data file could not be read
  kWriteFailed,      // the archive could not be written or repositioned
  kTransformFailed,  // the cipher's transform failed (its result is given apart)
};

// Chunk sizes of the two writers' copy loops.
inline constexpr std::size_t kKvdChunkSize = 1024;
inline constexpr std::size_t kKvx32ChunkSize = 8192;

// Appends one member at the archive's current position (its end): a
// placeholder header, the whole of storedData (read from its start) in chunks
// of chunkSize bytes (at most 8192) with MemberCrc, then the final header
// patched in place, leaving the archive positioned after the member. On
// failure after the placeholder was written the archive is cut back to where
// the member began.
WriteStatus WriteMember(FdFile& archive, FdFile& storedData, CipherMethod method,
                        std::string_view memberName, std::uint32_t fileTime, std::size_t chunkSize);

// Appends the end marker, one byte 0x00.
bool WriteEndMarker(FdFile& archive);

// Writes a member just read from source (header as read, then its storedSize
// bytes of stored data verbatim) to destination; source stands at the stored
// data. Used when merging archives. The observer, if any, hears of each chunk
// of stored data as CopyMemberOut tells; on kStopped the member is partly
// written.
CopyStatus CopyMemberUnchanged(const EntryHeader& header, FdFile& source, FdFile& destination,
                               TransformObserver* observer = nullptr);
