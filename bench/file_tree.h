#pragma once
#include <string>

// A tree of small files for the selection benchmarks, made once per run
// under $TMPDIR (or /tmp) and removed at exit: `files` files of 1 to 4 KB in
// directories of 1000, two levels deep below the root's one subdirectory ALL.
const std::string& BenchFileTree(int files);
