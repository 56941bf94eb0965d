#pragma once
#include <QApplication>
#include <memory>

// Starting the window system for a desktop program.

// Whether the environment names a window system: DISPLAY, WAYLAND_DISPLAY
// or QT_QPA_PLATFORM.
bool WindowSystemNamed();

// Starts the application. A display that is named but cannot be opened ends
// the process with exitCode after "<program>: no window system can be
// reached" on standard error, instead of an abort. argc must outlive the
// application.
std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv, const char* program,
                                                int exitCode);
