/*
 * Sends an operation to its engine and returns that engine's result.
 */
#include "kvx32/engines/archive_operation.h"

#include "kvx32/engines/decrypt_engine.h"
#include "kvx32/engines/encrypt_engine.h"
#include "kvx32/engines/list_engine.h"

int RunArchiveOperation(ArchiveOperation operation, std::string_view archivePath,
                        const FileTable& table, ArchiveContext& context) {
  switch (operation) {
    case ArchiveOperation::kEncrypt:
      return EncryptToArchive(archivePath, table, context);
    case ArchiveOperation::kDecrypt:
      return DecryptArchive(archivePath, table, context);
    case ArchiveOperation::kList: {
      // Takes the lines when the caller gave no vector; they are dropped with it on return.
      std::vector<std::string> unused;
      return ListArchive(archivePath, context.memberLines ? *context.memberLines : unused);
    }
  }
  // Reached only by a value outside the three enumerators.
  return kOperationDone;
}
