#pragma once
#include <vector>

// Services of the operating system that a child can be made to find refused
// (EPERM), whatever it asks of them, to test what a program does when one of
// them fails.
enum class RefusedCall {
  kRemoveFile,   // deleting files and directories
  kSetFileTime,  // setting a file's access and modification times
  // creating a file without a name (O_TMPFILE), refused with EOPNOTSUPP as
  // on a file system that cannot
  kUnnamedFiles,
};

// From now on, in this process and the programs it runs, the calls are
// refused (a system-call filter, which cannot be lifted). False when the
// filter cannot be installed.
bool RefuseCalls(const std::vector<RefusedCall>& calls);
