#include "kvx32/shell/startup.h"

#include <QApplication>
#include <cstdio>
#include <string>

#include "kvx32/shell/main_window.h"
#include "kvx32/shell/program_icon.h"
#include "platform/fs/pending_file.h"
#include "platform/ui/ui_translation.h"
#include "platform/ui/window_system.h"
#include "resources/translations/translations.h"

int Kvx32Main(int argc, char** argv) {
  // Marked temporaries that a killed run left go when one is made beside them.
  EnableStalePendingCleanup();
  // Without a window system there is no display to register the gauge
  // class for: the program ends with exit code 0 and no window, saying why
  // on standard error so that a user is not left guessing.
  if (!WindowSystemNamed()) {
    std::fputs("kvx32: no window system can be reached (DISPLAY is not set)\n", stderr);
    return 0;
  }
  const auto app = StartWindowSystem(argc, argv, "kvx32", 0);
  // Texts in the desktop's language where there is a translation.
  InstallUserLanguage(BuiltInTranslations());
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
