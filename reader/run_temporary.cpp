#include "reader/run_temporary.h"

#include "platform/console/pending_cleanup.h"
#include "reader/messages.h"

FdFile CreateRunTemporary(PendingFile& pending, const char* directory, mode_t mode) {
  return FdFile(CreatePendingTemporary(pending, directory, CurrentMessageStyle().tempPrefix, mode));
}
