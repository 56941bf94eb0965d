#pragma once
#include <string>

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it,
// read-only entries included, when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The directory temporary files of the tests go to: $TMPDIR, or /tmp.
std::string ScratchRoot();
