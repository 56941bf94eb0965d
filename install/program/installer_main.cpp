#include "install/program/installer_main.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "install/program/installer.h"

namespace {

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

}  // namespace

int InstallerMain(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fputs("kvx-install: no window system can be reached (DISPLAY is not set)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  return RunInstaller();
}
