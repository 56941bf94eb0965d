/*
 * Builds the shared QApplication through function-local statics, which are initialised in order,
 * so the scratch configuration directory is set before Qt starts.
 */
#include "tests/support/qt_app.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

QApplication& TestApplication() {
  // QApplication keeps referring to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "kryvox_test";
  static char* argv[] = {name, nullptr};
  static std::string config = ScratchRoot() + "/kvx-config-XXXXXX";
  static const bool isolated = [] {
    if (::mkdtemp(config.data()) == nullptr) return false;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(config, ignored);
    });
    return ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) == 0;
  }();
  (void)isolated;
  // Deliberately never destroyed: widgets of the tests may outlive main.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
