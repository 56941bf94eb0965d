#include "kvx32/shell/startup.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kvx32/shell/main_window.h"
#include "kvx32/shell/program_icon.h"

namespace {

// Whether any window system can be reached. Without one there is no display
// to register the gauge class for: the program ends with exit code 0 and no
// window, saying why on standard error so that a user is not left guessing.
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

QtMessageHandler defaultHandler = nullptr;

// A display that is named but cannot be opened ends the window system's
// start with a fatal message; the program then ends with exit code 0 as
// well instead of aborting.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    defaultHandler(type, context, message);
    return;
  }
  std::fputs("kvx32: no window system can be reached\n", stderr);
  std::fflush(stderr);
  std::_Exit(0);
}

}  // namespace

int Kvx32Main(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fputs("kvx32: no window system can be reached (DISPLAY is not set)\n", stderr);
    return 0;
  }
  defaultHandler = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(defaultHandler);
  // The command line is the text after the program name: one file path,
  // which may contain blanks.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += argv[i];
  }
  // Every window of the program, dialogs and help included, shows its icon.
  QApplication::setWindowIcon(ProgramIcon());
  auto window = StartKvx32(commandLine);
  if (!window) return 0;
  QApplication::exec();
  return 0;
}
