#pragma once
#include <QApplication>

// The one QApplication of a test program, made on first use. Before it is
// made, XDG_CONFIG_HOME is pointed at a scratch directory (removed when the
// program ends), so that nothing of the user's own configuration is read or
// written by a test.
QApplication& TestApplication();
