#pragma once
#include <stddef.h>
#include <sys/types.h>

// The name a DOS path has on disk: a last component that ends in a single
// "." (and is not "." or "..") loses that full stop, since DOS took "README."
// and "README" for one name. Writes into buffer; nullptr when it does not fit.
const char* DiskName(const char* path, char* buffer, size_t capacity);

// open(2) under the disk name, close-on-exec. -1 with errno on failure.
int OpenDos(const char* path, int flags, mode_t mode = 0);
// lstat existence test under the disk name.
bool DosExists(const char* path);
bool DosIsDirectory(const char* path);
int DosUnlink(const char* path);
int DosRename(const char* from, const char* to);

// Separator conversion between member names ("\") and disk paths ("/").
void BackslashesToSlashes(char* path);
void SlashesToBackslashes(char* path);

// Whether a member name may not be written below the output directory: empty,
// absolute, with a drive prefix "X:", with a ".." component or a last "."
// component (either "\" or "/" separating), or holding a zero byte.
bool IsUnsafeMemberName(const char* name, size_t length);

// The permission bits a new file gets by default: mode less the umask.
mode_t ModeLessUmask(mode_t mode);
