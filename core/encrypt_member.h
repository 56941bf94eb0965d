#pragma once
#include <cstdint>
#include <string_view>

#include "core/archive_write.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/transform_progress.h"

// Encrypts source (from its position to its end) straight into the archive
// as one member at the archive's position: a header with room for the final
// fields first, then the stored data as the method's transform writes it,
// with MemberCrc over every byte, then the header filled in with size, time
// and CRC; the archive is left after the member. The stored data is thus read
// once and written once. On failure the archive is cut back to where the
// member began; *transformResult holds the transform's result when the
// status is kTransformFailed, and *archiveWriteFailed (when given) whether
// it was writing the archive that failed rather than reading the source.
WriteStatus EncryptMember(FdFile& archive, FdFile& source, CipherMethod method,
                          const KeyMaterial& key, std::string_view memberName,
                          std::uint32_t fileTime, TransformObserver* observer, int* transformResult,
                          bool* archiveWriteFailed = nullptr);
