#include "fuzz/support/fuzz_scratch.h"

#include <dirent.h>
#include <sanitizer/common_interface_defs.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "fuzz/support/path_guard.h"

namespace {

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) FuzzFailure("cannot read directory", dir);
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  return names;
}

// Only child must stand in dir.
void ExpectOnly(const std::string& dir, const std::string& child) {
  for (const std::string& name : Entries(dir)) {
    if (name != child) FuzzFailure("written outside the scratch directory", dir + "/" + name);
  }
}

// Checks what the run left below dir, then removes it. Directories may stay
// (decryption creates a member's directories); of the files only the ones
// named like a member.
void CheckTree(const std::string& dir, const std::set<std::string>& allowed) {
  for (const std::string& name : Entries(dir)) {
    const std::string path = dir + "/" + name;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) FuzzFailure("cannot stat", path);
    if (S_ISDIR(st.st_mode)) {
      CheckTree(path, allowed);
    } else if (allowed.count(name) == 0) {
      FuzzFailure("a file was left behind", path);
    }
  }
}

struct timespec ModificationTime(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) != 0) FuzzFailure("cannot stat", dir);
  return st.st_mtim;
}

// Nothing may stand in dir but child, and nothing may have come or gone.
void ExpectUnchanged(const std::string& dir, const std::string& child, const timespec& then) {
  const timespec now = ModificationTime(dir);
  if (now.tv_sec != then.tv_sec || now.tv_nsec != then.tv_nsec) ExpectOnly(dir, child);
  if (now.tv_sec != then.tv_sec || now.tv_nsec != then.tv_nsec) {
    FuzzFailure("an entry came and went outside the scratch directory", dir);
  }
}

std::string& RootForExit() {
  static std::string root;
  return root;
}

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
  root_ = std::filesystem::canonical(pattern).string();
  fence_ = root_ + "/fence";
  work_ = fence_ + "/work";
  if (mkdir(fence_.c_str(), 0700) != 0 || mkdir(work_.c_str(), 0700) != 0 ||
      chdir(work_.c_str()) != 0) {
    FuzzFailure("cannot enter", work_);
  }
  rootTime_ = ModificationTime(root_);
  fenceTime_ = ModificationTime(fence_);
  RootForExit() = root_;
  atexit(RemoveTree);
  GuardWritesBelow(work_);
}

void FuzzScratch::CheckAndClear(const std::set<std::string>& allowedNames) {
  ExpectUnchanged(root_, "fence", rootTime_);
  ExpectUnchanged(fence_, "work", fenceTime_);
  CheckTree(work_, allowedNames);
  for (const std::string& name : Entries(work_)) {
    std::error_code error;
    std::filesystem::remove_all(work_ + "/" + name, error);
    if (error) FuzzFailure("cannot clear", work_ + "/" + name);
  }
}

void FuzzScratch::CheckNowAndThen() {
  if (++calls_ % 4096 == 0) CheckAndClear({});
}
