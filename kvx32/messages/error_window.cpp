/*
 * Connects ReportError to the information dialog, so that the reporting code itself needs no
 * widgets.
 */
#include "kvx32/messages/error_window.h"

#include <QApplication>
#include <string>

#include "kvx32/base/report_error.h"
#include "kvx32/messages/message_dialogs.h"

namespace {

// The parent is looked up for each message, since the active window may have changed since the
// reporter was installed.
void ShowOverActiveWindow(const std::string& text) {
  ShowInformation(text, QApplication::activeWindow());
}

}  // namespace

void InstallWindowErrorReporter() { SetErrorReporter(ShowOverActiveWindow); }

void ShowStringInformation(int stringId, QWidget* parent) {
  if (const auto text = LoadStringOrReport(stringId)) ShowInformation(*text, parent);
}
