#include "kvx32/shell/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kvx32/shell/help_requests.h"
#include "kvx32/shell/main_window.h"
#include "platform/ui/ui_services.h"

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

}  // namespace

int Kvx32Main(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fputs("kvx32: no window system can be reached (DISPLAY is not set)\n", stderr);
    return 0;
  }
  QApplication app(argc, argv);
  // The command line is the text after the program name: one file path,
  // which may contain blanks.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += argv[i];
  }
  SetHelpHandler([](int context) { OpenHelp(context); });
  auto window = StartKvx32(commandLine);
  if (!window) return 0;
  QApplication::exec();
  return 0;
}
