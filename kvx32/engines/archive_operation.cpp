#include "kvx32/engines/archive_operation.h"

#include "kvx32/engines/encrypt_engine.h"

int RunArchiveOperation(ArchiveOperation operation, std::string_view archivePath,
                        const FileTable& table, ArchiveContext& context) {
  switch (operation) {
    case ArchiveOperation::kEncrypt:
      return EncryptToArchive(archivePath, table, context);
    case ArchiveOperation::kDecrypt:
    case ArchiveOperation::kList:
      // Reading archives arrives with the decryption engine.
      break;
  }
  return kOperationDone;
}
