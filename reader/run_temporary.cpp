#include "reader/run_temporary.h"

#include "reader/messages.h"
#include "platform/console/pending_cleanup.h"

FdFile CreateRunTemporary(PendingFile& pending, const char* directory, mode_t mode) {
  return FdFile(CreatePendingTemporary(pending, directory, CurrentMessageStyle().tempPrefix, mode));
}
