#include "kvx32/messages/error_window.h"

#include <QApplication>
#include <string>

#include "kvx32/base/report_error.h"
#include "kvx32/messages/message_dialogs.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"

namespace {

void ShowOverActiveWindow(const std::string& text) {
  ShowInformation(text, QApplication::activeWindow());
}

}  // namespace

void InstallWindowErrorReporter() { SetErrorReporter(ShowOverActiveWindow); }

void ShowStringInformation(int stringId, QWidget* parent) {
  const auto text = LoadString(stringId);
  if (!text) {
    ReportError(string_ids::kNoString, " !");
    return;
  }
  ShowInformation(*text, parent);
}
