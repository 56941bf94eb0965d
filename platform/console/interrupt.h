#pragma once
#include <signal.h>

#include "platform/fs/interrupt_hold.h"

// Runs cleanup when the program is interrupted (SIGINT, the Ctrl+Break of
// old), terminated (SIGTERM) or loses its terminal (SIGHUP), then ends the
// program by that signal. cleanup must be async-signal-safe (close, unlink).
// Also restores the terminal if a key was being read. nullptr removes it. A
// signal that is ignored when this is called (nohup) stays ignored.
void InstallInterruptCleanup(void (*cleanup)());

// From the first key read on, an interruption puts the terminal back before
// the program ends, also when no clean-up is installed, and Ctrl+Z (SIGTSTP)
// puts it back while the program is stopped. Called by the console.
void GuardTerminalOnInterrupt();

// A write beyond the file size limit (ulimit -f) fails with EFBIG, and the
// program reports it as any failed write, instead of ending by SIGXFSZ
// without a word.
inline void ReportFileSizeLimitAsError() { signal(SIGXFSZ, SIG_IGN); }
