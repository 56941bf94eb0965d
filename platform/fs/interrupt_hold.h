#pragma once
#include <signal.h>

// Holds SIGINT, SIGTERM and SIGHUP back while it lives: while a temporary
// file is created and recorded for the interruption clean-up, so that the
// clean-up never sees half of it, or while it has a name that is not
// recorded.
class InterruptHold {
 public:
  InterruptHold();
  ~InterruptHold();
  InterruptHold(const InterruptHold&) = delete;
  InterruptHold& operator=(const InterruptHold&) = delete;

 private:
  sigset_t saved_;
};
