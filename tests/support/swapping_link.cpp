#include "tests/support/swapping_link.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

SwappingLink::SwappingLink(const std::string& directory, const std::string& target)
    : directory_(directory), link_(directory + ".swap") {
  if (symlink(target.c_str(), link_.c_str()) != 0) return;
  thread_ = std::thread([this] {
    // An even number of exchanges leaves the directory where it was.
    while (!stop_ || exchanges_ % 2 != 0) {
      if (renameat2(AT_FDCWD, directory_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE) != 0) {
        break;
      }
      ++exchanges_;
    }
  });
}

SwappingLink::~SwappingLink() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  unlink(link_.c_str());
}
