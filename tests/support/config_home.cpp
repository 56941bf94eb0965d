/*
 * Sets up a scratch configuration home, and leaves it again before the dir_ member's destructor
 * deletes it.
 */
#include "tests/support/config_home.h"

#include <stdlib.h>

ConfigHome::ConfigHome() {
  std::error_code ec;
  root_ = std::filesystem::canonical(dir_.path(), ec);
  if (ec) root_ = dir_.path();
  setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  start_ = std::filesystem::current_path(ec);
}

ConfigHome::~ConfigHome() {
  std::error_code ec;
  if (!start_.empty()) std::filesystem::current_path(start_, ec);
}
