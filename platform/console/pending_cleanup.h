#pragma once
#include <sys/types.h>

#include "platform/fs/pending_file.h"

// Creates pending's file as PendingFile::CreateAt does (directoryFd AT_FDCWD:
// as PendingFile::Create does, in directory), with SIGINT, SIGTERM
// and SIGHUP held meanwhile, so that a named temporary that exists is always
// recorded for the interruption clean-up. The first call installs that
// clean-up: those signals delete every temporary still pending
// (RemovePendingFiles) before they end the program. Returns the descriptor,
// or -1 (pending.name() names what was tried).
int CreatePendingTemporary(PendingFile& pending, int directoryFd, const char* directory,
                           const char* prefix, mode_t mode);
