/*
 * Blocks the three signals and puts the saved mask back at the end, so holds can nest and a signal
 * that arrived meanwhile is delivered once unblocked.
 */
#include "platform/fs/interrupt_hold.h"

InterruptHold::InterruptHold() {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGINT);
  sigaddset(&held, SIGTERM);
  sigaddset(&held, SIGHUP);
  sigprocmask(SIG_BLOCK, &held, &saved_);
}

InterruptHold::~InterruptHold() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
