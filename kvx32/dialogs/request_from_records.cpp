#include "kvx32/dialogs/request_from_records.h"

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_keys.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/temp_drive.h"

OperationRequest RequestFromRecords(OperationKind kind) {
  const OperationState& op = Operation();
  const AppSettings& settings = Settings();
  OperationRequest request;
  request.kind = kind;
  request.files = op.fileTable;
  switch (kind) {
    case OperationKind::kEncrypt:
      request.archivePath = op.outputName;
      request.method = op.currentMethod;
      request.keys[static_cast<int>(op.currentMethod)] = OperationKey(op.currentMethod);
      request.append = op.appendMode;
      request.selfDecrypting = settings.SFX;
      request.tempDrive = TempDrive();
      request.outputDriveFree = OutputDriveFreeBytes();
      break;
    case OperationKind::kDecrypt:
      request.archivePath = op.inputName;
      // A member may have any of the methods.
      for (int number = 0; number < 4; ++number) {
        const auto method = static_cast<CipherMethod>(number);
        request.keys[number] = OperationKey(method);
      }
      request.createDirectories = settings.CDR;
      request.askBeforeOverwrite = settings.PBO;
      break;
    case OperationKind::kWipe:
      request.deleteOnly = settings.DNW;
      // A single file has no directories below it to look at.
      request.removeEmptyDirectories = settings.RED && op.selectionPresent;
      if (op.selectionPresent) request.selectionDirectory = op.startDirectory;
      break;
  }
  return request;
}
