/*
 * Gives a harness a private directory tree to run in and checks after a run what was left there.
 * The innermost directory is the working one; the two above it hold one entry each, so a change in
 * their modification times betrays a stray write without listing them. A check first compares
 * those times, then lists the working directory through a stream kept open, and finally removes
 * what it listed. A broken rule or a failed system call ends in FuzzFailure, which does not
 * return, so the code after a check can rely on it.
 */
#include "fuzz/support/fuzz_scratch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "fuzz/support/path_guard.h"

namespace {

void AddEntries(DIR* d, std::vector<std::string>& names) {
  while (const dirent* e = readdir(d)) {
    const char* name = e->d_name;
    if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
  }
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) FuzzFailure("cannot read directory", dir);
  AddEntries(d, names);
  closedir(d);
  return names;
}

// Only child must stand in dir.
void ExpectOnly(const std::string& dir, const std::string& child) {
  for (const std::string& name : Entries(dir)) {
    if (name != child) FuzzFailure("written outside the scratch directory", dir + "/" + name);
  }
}

// Checks what the run left in dir (open as fd), whose entries are names, and
// removes it. Directories may stay (decryption creates a member's
// directories); of the files only the ones named like a member.
void CheckAndRemove(const std::string& dir, int fd, const std::vector<std::string>& names,
                    const std::set<std::string>& allowed) {
  // The names were all read before the first removal, so the directory does not change while it is
  // being listed. The work goes through fd; path only serves the messages.
  for (const std::string& name : names) {
    const std::string path = dir + "/" + name;
    struct stat st;
    // Links are not followed here or in openat below, so a link to a directory counts as a file
    // and nothing behind it is touched.
    if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) FuzzFailure("cannot stat", path);
    if (S_ISDIR(st.st_mode)) {
      const int inner = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      DIR* stream = inner >= 0 ? fdopendir(inner) : nullptr;
      if (stream == nullptr) FuzzFailure("cannot read directory", path);
      std::vector<std::string> innerNames;
      AddEntries(stream, innerNames);
      CheckAndRemove(path, inner, innerNames, allowed);
      // The stream owns inner, so closing it also closes the descriptor that the recursion works
      // on; it must stay open until then.
      closedir(stream);
      if (unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0) FuzzFailure("cannot clear", path);
    } else if (allowed.count(name) == 0) {
      FuzzFailure("a file was left behind", path);
    } else if (unlinkat(fd, name.c_str(), 0) != 0) {
      FuzzFailure("cannot clear", path);
    }
  }
}

// Directories kept open, so that a look at their times needs no path lookup.
int OpenDirectory(const std::string& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) FuzzFailure("cannot open", dir);
  return fd;
}

struct timespec ModificationTime(int fd, const std::string& dir) {
  struct stat st;
  if (fstat(fd, &st) != 0) FuzzFailure("cannot stat", dir);
  return st.st_mtim;
}

// Nothing may stand in dir (open as fd) but child, and nothing may have come
// or gone.
void ExpectUnchanged(int fd, const std::string& dir, const std::string& child,
                     const timespec& then) {
  const timespec now = ModificationTime(fd, dir);
  // Looks for a stray entry first, because its name makes the better message. If none is found,
  // the changed time still ends the run below, so the recorded times never need renewing.
  if (now.tv_sec != then.tv_sec || now.tv_nsec != then.tv_nsec) ExpectOnly(dir, child);
  if (now.tv_sec != then.tv_sec || now.tv_nsec != then.tv_nsec) {
    FuzzFailure("an entry came and went outside the scratch directory", dir);
  }
}

std::string& RootForExit() {
  static std::string root;
  return root;
}

// Runs at exit, where nobody could handle an error, so a tree that cannot be removed is left
// standing. abort runs no exit handlers, so after a failure the tree remains for inspection.
void RemoveTree() {
  std::error_code ignored;
  if (!RootForExit().empty()) std::filesystem::remove_all(RootForExit(), ignored);
}

}  // namespace

void FuzzFailure(const char* what, const std::string& detail) {
  // Through the sanitizers' report stream, which stays open when the fuzzer
  // closes the target's standard streams.
  StopGuarding();
  const std::string message = std::string("fuzz harness: ") + what + ": " + detail;
  __sanitizer_report_error_summary(message.c_str());
  abort();
}

FuzzScratch& FuzzScratch::Enter() {
  static FuzzScratch scratch;
  return scratch;
}

FuzzScratch::FuzzScratch() {
  const char* tmp = getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kryvox-fuzz.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) FuzzFailure("cannot create", pattern);
  // The write guard compares paths as text with what getcwd and /proc report, and these contain no
  // links. A TMPDIR that leads through a link would otherwise never match.
  root_ = std::filesystem::canonical(pattern).string();
  fence_ = root_ + "/fence";
  work_ = fence_ + "/work";
  if (mkdir(fence_.c_str(), 0700) != 0 || mkdir(work_.c_str(), 0700) != 0 ||
      chdir(work_.c_str()) != 0) {
    FuzzFailure("cannot enter", work_);
  }
  rootFd_ = OpenDirectory(root_);
  fenceFd_ = OpenDirectory(fence_);
  // Taken only after fence and work exist, since creating each of them changes the time of the
  // directory above it. Later changes inside work touch neither time.
  rootTime_ = ModificationTime(rootFd_, root_);
  fenceTime_ = ModificationTime(fenceFd_, fence_);
  // Kept open: listing the scratch directory after every input then costs
  // no allocation of a directory stream.
  workStream_ = opendir(work_.c_str());
  if (workStream_ == nullptr) FuzzFailure("cannot read directory", work_);
  RootForExit() = root_;
  // The call on the line above has already built the root string. Exit handlers and static
  // destructors run in reverse order, so RemoveTree still finds the string alive.
  atexit(RemoveTree);
  // Must follow the chdir above, because the guard notes the current directory at this moment to
  // resolve relative paths.
  GuardWritesBelow(work_);
}

bool FuzzScratch::CheckAndList() {
  ExpectUnchanged(rootFd_, root_, "fence", rootTime_);
  ExpectUnchanged(fenceFd_, fence_, "work", fenceTime_);
  left_.clear();
  // Without this the stream would stay at its end after the first listing, and later runs would
  // seem to leave nothing.
  rewinddir(workStream_);
  AddEntries(workStream_, left_);
  return !left_.empty();
}

// Relies on left_ as the CheckAndList just before filled it; anything created between the two
// calls would be missed.
void FuzzScratch::CheckAndClearListed(const std::set<std::string>& allowedNames) {
  CheckAndRemove(work_, dirfd(workStream_), left_, allowedNames);
}

void FuzzScratch::CheckAndClear(const std::set<std::string>& allowedNames) {
  if (CheckAndList()) CheckAndClearListed(allowedNames);
}

std::string FuzzScratch::WriteFile(const char* name, const void* data, std::size_t size) {
  std::string path = work_ + "/" + name;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) FuzzFailure("cannot create", path);
  // write may take fewer bytes than it was given, so the rest is offered again. With size 0 the
  // loop is skipped and an empty file remains.
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = write(fd, static_cast<const char*>(data) + done, size - done);
    if (n <= 0) FuzzFailure("cannot write", path);
    done += static_cast<std::size_t>(n);
  }
  if (close(fd) != 0) FuzzFailure("cannot write", path);
  return path;
}

void FuzzScratch::CheckNowAndThen() {
  // The first check comes at call 4096, not at call 1. The counter may wrap at 2^32, a multiple of
  // 4096, without upsetting the rhythm. No names are allowed, so any file found is a failure.
  if (++calls_ % 4096 == 0) CheckAndClear({});
}
