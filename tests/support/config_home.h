#pragma once
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

// A scratch XDG_CONFIG_HOME for tests of the profile files. Construction
// points XDG_CONFIG_HOME at a fresh directory and remembers the current
// directory; destruction goes back to that directory and removes the scratch
// one. XDG_CONFIG_HOME is left pointing at the removed directory, so that
// later code never falls back to the user's real configuration.
class ConfigHome {
 public:
  ConfigHome();
  ~ConfigHome();
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

  // The scratch directory, with symbolic links resolved.
  const std::filesystem::path& root() const { return root_; }
  // The current directory when the object was made.
  const std::filesystem::path& start() const { return start_; }
  // The directory the program's profile files live in.
  std::filesystem::path ProfileDir() const { return root_ / "kryvox"; }

 private:
  ScratchDir dir_;
  std::filesystem::path root_;
  std::filesystem::path start_;
};
