#pragma once
#include <sys/types.h>

#include "core/fd_file.h"
#include "platform/fs/pending_file.h"

// Creates a temporary file of the run (prefix KVD or KSFX) in directory
// (empty: the current one), relative to the directory open as directoryFd,
// for pending, with mode less the umask. Signals
// are held meanwhile, so that a file that exists is always recorded for the
// interruption clean-up, which the first call installs: SIGINT, SIGTERM and
// SIGHUP delete every temporary still pending. The returned file is not open
// when the temporary cannot be created; pending.name() names what was tried.
FdFile CreateRunTemporary(PendingFile& pending, int directoryFd, const char* directory,
                          mode_t mode);
