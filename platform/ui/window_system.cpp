/*
 * Starts QApplication with a message handler of its own in place for the constructor, where Qt
 * reports a display it cannot open as a fatal message. Program name and exit code go through
 * globals, because a Qt message handler takes no user data.
 */
#include "platform/ui/window_system.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;
const char* programName = "";
int failureExitCode = 0;

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    defaultHandler(type, context, message);
    return;
  }
  std::fprintf(stderr, "%s: no window system can be reached\n", programName);
  std::fflush(stderr);
  // If the handler returned, Qt would abort. _Exit skips exit handlers and destructors.
  std::_Exit(failureExitCode);
}

}  // namespace

bool WindowSystemNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as not set.
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv, const char* program,
                                                int exitCode) {
  programName = program;
  failureExitCode = exitCode;
  defaultHandler = qInstallMessageHandler(StartupMessages);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(defaultHandler);
  return app;
}
