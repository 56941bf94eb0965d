#include "kvx32/engines/remove_empty_directories.h"

#include <fcntl.h>

#include "platform/fs/output_tree.h"

void RemoveEmptyDirectories(const std::filesystem::path& directory) {
  RemoveEmptyDirectoriesBelow(AT_FDCWD, directory.c_str());
}
