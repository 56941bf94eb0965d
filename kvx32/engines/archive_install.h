#pragma once
#include <sys/types.h>

#include <functional>
#include <string>

#include "core/fd_file.h"
#include "platform/fs/pending_file.h"

// The outcomes of InstallArchive beside 0 (the output replaced) and
// CopyOpenFileKeepTime's message ids.
inline constexpr int kInstallFailed = -1;           // no name given: the old output stands
inline constexpr int kInstallStopped = -2;          // goOn stopped the copy: the old output stands
inline constexpr int kInstalledTemporaryLeft = -3;  // the output is replaced, but the
                                                    // named temporary could not be deleted

// Gives the complete temporary archive, pending in temporary and open as file,
// the output's name, replacing the old output in one step. On the output's
// drive and file system the temporary itself takes the name; from another
// drive or file system it is copied, from file, into a new pending file beside
// the output, which takes the name once the copy is complete, and the
// temporary is then deleted. Whatever is named is flushed to the disk first,
// and the output's directory after. goOn is asked after each chunk of a
// copy. mode: the permission bits the output gets (less the umask).
int InstallArchive(PendingFile& temporary, FdFile& file, const std::string& outputPath, mode_t mode,
                   const std::function<bool()>& goOn);
