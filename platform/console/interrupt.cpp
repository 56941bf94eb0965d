#include "platform/console/interrupt.h"

#include <errno.h>
#include <signal.h>
#include <string.h>

#include "platform/console/console.h"

namespace {

void (*volatile gCleanup)() = nullptr;
bool gGuardsTerminal = false;  // handlers stay to put the terminal back

void OnSignal(int signalNumber) {
  ConsoleRestoreTerminal();
  if (gCleanup) gCleanup();
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

void InstallHandlers(bool active) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = active ? OnSignal : SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaddset(&action.sa_mask, SIGHUP);
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
  for (const int s : signals) {
    // A signal the caller ignores (as nohup does with SIGHUP) stays ignored.
    struct sigaction current;
    if (sigaction(s, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
}

void OnStop(int);

// A stop signal the caller ignores stays ignored. The handler runs with
// SIGTSTP unblocked, so that it can stop the program by that signal.
void InstallStopHandler() {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = OnStop;
  action.sa_flags = SA_RESTART | SA_NODEFER;
  struct sigaction current;
  if (sigaction(SIGTSTP, &action, &current) == 0 && current.sa_handler == SIG_IGN) {
    sigaction(SIGTSTP, &current, nullptr);
  }
}

// Ctrl+Z: the terminal goes back to how the shell left it while the program
// is stopped, and into the no-echo mode again when it is continued.
void OnStop(int) {
  const int saved = errno;
  ConsoleRestoreTerminal();
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // Here after SIGCONT (or at once when the group may not stop).
  InstallStopHandler();
  ConsoleResumeRaw();
  errno = saved;
}

}  // namespace

void InstallInterruptCleanup(void (*cleanup)()) {
  gCleanup = cleanup;
  InstallHandlers(cleanup != nullptr || gGuardsTerminal);
}

void GuardTerminalOnInterrupt() {
  if (gGuardsTerminal) return;
  gGuardsTerminal = true;
  if (gCleanup == nullptr) InstallHandlers(true);
  InstallStopHandler();
}
