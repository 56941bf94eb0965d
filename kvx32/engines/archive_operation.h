#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cipher_method.h"
#include "core/key_material.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/output_file.h"
#include "kvx32/engines/progress_sink.h"

// The archive engine of the desktop program: one entry point for writing an
// archive from files and for reading one back.
enum class ArchiveOperation { kEncrypt, kDecrypt, kList };

// Results of RunArchiveOperation.
inline constexpr int kOperationDone = 0;        // ran to its end (failures were reported)
inline constexpr int kOperationCancelled = 1;   // cancelled by the user or a fatal error
inline constexpr int kOperationBadHeader = 11;  // an invalid member header stopped it

// What an operation needs beyond the program-wide state (Operation(),
// Settings(), TempDrive()): where it reports, and the key of each method
// as the operation's passwords give it; for Decrypt who answers the
// overwrite questions (none: nothing existing is replaced unasked, see
// CreateOutputFile), for List where the member lines go.
struct ArchiveContext {
  ProgressSink& sink;
  std::function<KeyMaterial(CipherMethod)> keyFor;
  OverwritePrompt* overwritePrompt = nullptr;
  std::vector<std::string>* memberLines = nullptr;
};

// Encrypt: the files of table (names relative to the current directory)
// become the archive, or self-decrypting program (setting SFX), at
// archivePath; in append mode the old archive's members that no new one
// replaces follow them. The output is replaced only when the new file is
// complete and on the disk; until then, and on every failure or cancel, it
// stays as it was.
//
// Decrypt (decrypt_engine.h): the table's members of the archive at
// archivePath become files below the current directory.
//
// List (list_engine.h): one line per member of the archive at archivePath
// into *context.memberLines.
int RunArchiveOperation(ArchiveOperation operation, std::string_view archivePath,
                        const FileTable& table, ArchiveContext& context);
