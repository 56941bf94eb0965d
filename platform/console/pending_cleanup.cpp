#include "platform/console/pending_cleanup.h"

#include "platform/console/interrupt.h"

int CreatePendingTemporary(PendingFile& pending, int directoryFd, const char* directory,
                           const char* prefix, mode_t mode) {
  static bool installed = false;
  InterruptHold hold;
  if (!installed) {
    installed = true;
    InstallInterruptCleanup(RemovePendingFiles);
  }
  return pending.CreateAt(directoryFd, directory, prefix, mode);
}
