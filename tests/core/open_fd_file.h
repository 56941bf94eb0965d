#pragma once
#include <string>

#include "core/fd_file.h"

// Opens path for the core's file routines; a file that cannot be opened fails
// the test.
FdFile OpenRead(const std::string& path);
// Created or truncated, read and write.
FdFile OpenWrite(const std::string& path);
