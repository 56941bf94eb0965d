#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "install/engine/install_paths.h"

// The copy engine's status calls, answered by the installer:
//   5 (0, "")            before the first file; answer ignored
//   4 (index, entry)     an entry of this disk pass; 0 skips it
//   2 (0, entry)         before copying it; 0 stops the copy (result 18)
//   3 (disk, directory)  its source is missing; 0 stops, 1 reports it as an
//                        error, 2 retries with the path written back into
//                        directory
//   7 (code, directory)  the destination, or the part of it named, cannot be
//                        made; answer ignored, the copy ends with code
//   1 (code, path)       a copy failed; 0 stops, 1 skips the file, 2 retries
//   2 (100, entry)       the entry is done; 0 stops the copy (result 1)
//   6 (result, "")       at the end, whatever happened; answer ignored
enum CopyStatusCode : int {
  kStatusError = 1,
  kStatusProgress = 2,
  kStatusMissing = 3,
  kStatusSelect = 4,
  kStatusBegin = 5,
  kStatusEnd = 6,
  kStatusNoDestination = 7,
};
inline constexpr int kProgressBefore = 0;
inline constexpr int kProgressAfter = 100;

using CopyStatus = std::function<int(int code, int argument, std::string& text)>;

// Copies what source names (a file entry, or "#" and the name of a section
// of file entries) into the directory that destination resolves to, disk by
// disk: the entries of disk 1 (and those without disk prefix) first, then
// those of disk 2, and so on up to disk 9. 0 when every selected file was
// copied or skipped, otherwise a nonzero code (a DOS error number, 1 or 18).
int InstallCopy(std::string_view source, std::string_view destination, const CopyStatus& status,
                InstallContext& context);
