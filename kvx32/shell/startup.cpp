#include "kvx32/shell/startup.h"

#include <QApplication>
#include <string>

#include "kvx32/shell/help_requests.h"
#include "kvx32/shell/main_window.h"
#include "platform/ui/ui_services.h"

int Kvx32Main(int argc, char** argv) {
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
