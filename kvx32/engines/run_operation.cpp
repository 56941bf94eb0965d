#include "kvx32/engines/run_operation.h"

#include "kvx32/engines/decrypt_engine.h"
#include "kvx32/engines/encrypt_engine.h"
#include "kvx32/engines/wipe_engine.h"

int RunOperation(const OperationRequest& request, EnginePeers& peers) {
  switch (request.kind) {
    case OperationKind::kEncrypt:
      return EncryptToArchive(request, peers.sink);
    case OperationKind::kDecrypt:
      return DecryptArchive(request, peers.sink, peers.overwritePrompt);
    case OperationKind::kWipe:
      return WipeEngine(request, peers.sink, peers.questions) ? kOperationCancelled
                                                              : kOperationDone;
  }
  return kOperationDone;
}
