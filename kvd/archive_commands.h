#pragma once

// The list (v) and decrypt (d) commands on the archive at archivePath; masks
// select members (none: all).
void ListCommand(const char* archivePath, char** masks, int maskCount);
void DecryptCommand(const char* archivePath, char** masks, int maskCount);
