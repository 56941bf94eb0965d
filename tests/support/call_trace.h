#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

// Records, in their order, the system calls by which a program writes,
// flushes, names and removes files: a tracer (ptrace) stops the program and
// every thread and process it starts at each system call, so that it serves
// static programs as well as dynamic ones, and the *at forms as well as the
// plain ones. Nothing reading through the page cache can tell whether a
// file reached the disk before it took its name; the order of these calls
// can.

// A file as the system knows it, whatever names it has or had.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

struct TracedCall {
  enum class Kind {
    kWrite,   // write, pwrite64, writev, ... copy_file_range, sendfile, ftruncate, fallocate
    kFlush,   // fsync, fdatasync
    kName,    // rename, renameat, renameat2, link, linkat
    kRemove,  // unlink, unlinkat
  };
  Kind kind = Kind::kWrite;
  std::string call;   // the system call's name
  FileId file;        // the file written, flushed, named or removed
  std::string path;   // kName: the new name; kRemove: the name removed (absolute)
  bool done = false;  // the call succeeded
};

using CallTrace = std::vector<TracedCall>;

// The file at path now, following a symbolic link; {} when there is none.
FileId IdOf(const std::string& path);

// StartProgram and FinishProgram under the tracer; calls receives what the
// program did (holdOutput is not served).
RunResult TraceProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, CallTrace* calls, const RunOptions& options = {});

// Runs body in a child of this process under the tracer; returns body's
// result as the child's exit status (-1 when it did not exit).
int TraceInChild(const std::function<int()>& body, CallTrace* calls);

// Empty when the file that took the name path was flushed after its last
// write and before it took the name, and path's directory was flushed after
// that; otherwise what went wrong, with the calls.
std::string CommitOrderFault(const CallTrace& calls, const std::string& path);

// Empty when file was written, flushed after its last write, and only then
// renamed and removed, and removed in the end; otherwise what went wrong.
std::string WipeOrderFault(const CallTrace& calls, FileId file);
