/*
 * Turns a typed path into a Linux path: separators first, then the drive, and the size check last,
 * on the final text.
 */
#include "kvd/operand_path.h"

#include <string.h>

#include <string>

#include "platform/drives/drive_paths.h"

bool OperandDiskPath(const char* operand, char* out, size_t capacity) {
  std::string path = operand;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (DrivePrefix(path)) {
    // Remembered because the resolved path may come back without its final "/".
    const bool directory = path.back() == '/';
    if (const auto resolved = ResolveDrivePath(path)) {
      path = resolved->string();
      if (directory && (path.empty() || path.back() != '/')) path += '/';
    }
  }
  if (path.size() >= capacity) return false;
  memcpy(out, path.c_str(), path.size() + 1);
  return true;
}
