#include "reader/run_temporary.h"

#include "platform/console/pending_cleanup.h"
#include "reader/messages.h"

FdFile CreateRunTemporary(PendingFile& pending, int directoryFd, const char* directory,
                          mode_t mode) {
  return FdFile(CreatePendingTemporary(pending, directoryFd, directory,
                                       CurrentMessageStyle().tempPrefix, mode));
}
