#include "install/program/installer_main.h"

#include <cstdio>

#include "install/program/installer.h"
#include "platform/ui/ui_translation.h"
#include "platform/ui/window_system.h"
#include "resources/translations/translations.h"

int InstallerMain(int argc, char** argv) {
  if (!WindowSystemNamed()) {
    std::fputs("kvx-install: no window system can be reached (DISPLAY is not set)\n", stderr);
    return 1;
  }
  const auto app = StartWindowSystem(argc, argv, "kvx-install", 1);
  InstallUserLanguage(BuiltInTranslations());
  return RunInstaller();
}
