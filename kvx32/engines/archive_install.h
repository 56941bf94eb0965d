#pragma once
#include <sys/types.h>

#include <string>

// Gives a complete temporary archive, already flushed to the disk, the
// output's name, replacing the old output in one step. On the output's drive
// it is renamed; from another drive it is first copied into a temporary file
// beside the output (kept when the copy is complete and flushed, removed
// otherwise), which is renamed, and the temporary archive is deleted. The
// output's directory is flushed after the rename. 0, -1 when a rename or the
// final delete fails, or CopyFileKeepTime's message id. mode: the output's
// permission bits (less the umask).
int InstallArchive(const std::string& temporaryPath, const std::string& outputPath, mode_t mode);
