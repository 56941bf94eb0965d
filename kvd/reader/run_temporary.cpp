#include "kvd/reader/run_temporary.h"

#include "kvd/reader/messages.h"
#include "platform/console/interrupt.h"

FdFile CreateRunTemporary(PendingFile& pending, const char* directory, mode_t mode) {
  static bool installed = false;
  InterruptHold hold;
  if (!installed) {
    installed = true;
    InstallInterruptCleanup(RemovePendingFiles);
  }
  return FdFile(pending.Create(directory, CurrentMessageStyle().tempPrefix, mode));
}
