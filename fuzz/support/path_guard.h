#pragma once
#include <string>

// Every call of the code under test that creates, writes, renames or removes
// a file system entry (open for writing, creat, mkdir, rename, link, unlink,
// rmdir, utimensat, chmod, mkstemp, ...) is routed through a check, by the
// linker's --wrap (the list is in fuzz/CMakeLists.txt), that aborts when the path lies outside
// directory. Paths are resolved lexically against the current directory, which is enough in a
// scratch tree that holds no symbolic links.
void GuardWritesBelow(const std::string& directory);

// Turns the check off for good, before a harness aborts, so that the fuzzer
// can write the input that led there.
void StopGuarding();

// Turns the check on for the lifetime of the object, entering the scratch
// directory first: around the code under test, not around the fuzzer's own
// writes of its corpus.
class GuardedRun {
 public:
  GuardedRun();
  ~GuardedRun();
  GuardedRun(const GuardedRun&) = delete;
  GuardedRun& operator=(const GuardedRun&) = delete;
};
