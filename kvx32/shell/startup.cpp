#include "kvx32/shell/startup.h"

#include <QApplication>
#include <cstdlib>
#include <string>

#include "kvx32/shell/help_requests.h"
#include "kvx32/shell/main_window.h"
#include "platform/ui/ui_services.h"

namespace {

// Whether any window system can be reached. Without one there is no display
// to register the gauge class for, and the program ends silently.
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

}  // namespace

int Kvx32Main(int argc, char** argv) {
  if (!HaveDisplay()) return 0;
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
