#pragma once
#include <cstdint>
#include <string>

#include "core/cipher_method.h"
#include "core/key_material.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/temp_drive.h"

// The engine an operation runs.
enum class OperationKind { kEncrypt, kDecrypt, kWipe };

// Everything an engine works from, gathered when the operation starts: the
// engines read no program-wide record, so that what they do follows from
// this value alone.
struct OperationRequest {
  OperationKind kind = OperationKind::kEncrypt;
  // Encrypt: files relative to the current directory; Decrypt: member
  // names as stored; Wipe: full paths. Each with its size as recorded.
  FileTable files;
  // Encrypt: the archive written; Decrypt: the archive read.
  std::string archivePath;
  CipherMethod method = CipherMethod::kDes3;  // Encrypt: the members' method
  // By method number: the key each method's password gives (Encrypt fills
  // the method's alone; Wipe none).
  KeyMaterial keys[4];
  bool append = false;                  // Encrypt: the old archive's members follow the new ones
  bool selfDecrypting = false;          // Encrypt: the output is a self-decrypting program
  bool createDirectories = false;       // Decrypt: members go under their stored paths
  bool askBeforeOverwrite = false;      // Decrypt: an existing file is replaced only when asked
  TempDriveInfo tempDrive;              // Encrypt: the drives for the temporary archive
  std::int64_t outputDriveFree = 0;     // Encrypt: free bytes of the output's drive
  bool deleteOnly = false;              // Wipe: files are deleted, not overwritten
  bool removeEmptyDirectories = false;  // Wipe: empty directories below go afterwards
  // Wipe: the directory the selection was made from, ending in "/" ("" for
  // none). It is opened as named; each file below it is reached through
  // its directories without following a link.
  std::string selectionDirectory;

  const KeyMaterial& KeyFor(CipherMethod m) const { return keys[static_cast<int>(m) & 3]; }
};
