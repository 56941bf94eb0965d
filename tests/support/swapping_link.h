#pragma once
#include <atomic>
#include <string>
#include <thread>

// While it lives, a thread exchanges the directory at `directory` with a
// symbolic link to `target` as fast as it can (renameat2 RENAME_EXCHANGE),
// as someone who may write to an output tree could: whoever walks the tree
// by names meets the link now and then between a check and a use.
class SwappingLink {
 public:
  SwappingLink(const std::string& directory, const std::string& target);
  ~SwappingLink();
  SwappingLink(const SwappingLink&) = delete;
  SwappingLink& operator=(const SwappingLink&) = delete;

  // How many exchanges were made so far.
  long exchanges() const { return exchanges_; }

 private:
  std::string directory_;
  std::string link_;
  std::atomic<bool> stop_{false};
  std::atomic<long> exchanges_{0};
  std::thread thread_;
};
