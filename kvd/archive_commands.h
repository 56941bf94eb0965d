#pragma once
#include "reader/messages.h"

// The list (v) and decrypt (d) commands on the archive at archivePath; masks
// select members (none: all).
Status ListCommand(const char* archivePath, char** masks, int maskCount);
// *skipped: the members the decrypt command could not decrypt.
Status DecryptCommand(const char* archivePath, char** masks, int maskCount, int* skipped);
