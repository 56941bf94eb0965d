#pragma once
#include <dirent.h>
#include <time.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// The scratch directory a harness runs in. The first call creates
// $TMPDIR/kryvox-fuzz.XXXXXX/fence/work (TMPDIR unset: /tmp) and makes work
// the current directory; the directories above it hold nothing else, so that
// anything written outside the scratch directory shows there. The whole tree
// is removed when the process ends normally. The current directory stays
// there, so libFuzzer finds the input files it opens after the first input
// only by absolute paths (fuzz/run-fuzzers passes those).
class FuzzScratch {
 public:
  static FuzzScratch& Enter();

  // The scratch directory, absolute.
  const std::string& work() const { return work_; }

  // Writes the bytes as the file name in the scratch directory, replacing
  // what stood there; returns its absolute path.
  std::string WriteFile(const char* name, const void* data, std::size_t size);

  // Aborts when anything appeared or went beside the scratch directory or
  // above it (seen in the modification times of the directories above),
  // then empties the scratch directory for the next input. allowedNames are
  // the last path components that the run may leave as files (the member
  // names it decrypted); any other file left is reported as left behind.
  void CheckAndClear(const std::set<std::string>& allowedNames);
  // The same, with the allowed names worked out by allowedNames() only when
  // the run left anything.
  template <typename Names>
  void CheckAndClearWith(Names allowedNames) {
    if (CheckAndList()) CheckAndClearListed(allowedNames());
  }
  // The same check for harnesses whose code under test touches no file: at
  // every 4096th call, so that it costs them little; the write guard sees
  // each call as it happens.
  void CheckNowAndThen();

 private:
  FuzzScratch();
  // Checks the directories above and lists what the run left; true when it
  // left anything.
  bool CheckAndList();
  // Checks and removes what CheckAndList listed.
  void CheckAndClearListed(const std::set<std::string>& allowedNames);
  // The modification times of root_ and fence_ when they were made: they
  // change when anything is added or removed there.
  struct timespec rootTime_ = {};
  struct timespec fenceTime_ = {};
  unsigned calls_ = 0;
  std::string root_;
  std::string fence_;
  std::string work_;
  int rootFd_ = -1;
  int fenceFd_ = -1;
  DIR* workStream_ = nullptr;
  std::vector<std::string> left_;  // what the last run left, kept for its memory
};

// Writes the message to the error stream and aborts, so that libFuzzer keeps
// the input that led here.
[[noreturn]] void FuzzFailure(const char* what, const std::string& detail);
