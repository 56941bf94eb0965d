/*
 * Turns a message number into text, from the string table or built in, appends the detail and
 * shows it modally over the active window. A failed table load is reported through the same
 * function as message 203.
 */
#include "kvx32/shell/report_error.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <string>

#include "resources/strings/string_table.h"

namespace {

// The string-table ids that are messages of ReportError.
constexpr int kTableIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16,
                             17, 19, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 35, 36};

// Built in, so that they can be shown when the string table fails.
std::string_view BuiltInText(int id) {
  // An empty result means that the id has no built-in text; ReportError relies on this.
  switch (id) {
    case 201:
      return "Fehler beim Allocieren von Speicher";
    case 202:
      return "Fehler beim Sperren eines SpeicherSegments";
    case 203:
      return "Fehler beim Laden einer StringRessource";
    default:
      return {};
  }
}

}  // namespace

int ReportError(int messageId, std::string_view detail) {
  std::string text;
  if (std::find(std::begin(kTableIds), std::end(kTableIds), messageId) != std::end(kTableIds)) {
    const auto loaded = LoadString(messageId);
    if (!loaded) {
      // This nests only once: 203 is not in kTableIds, so the inner call takes the built-in text
      // and loads nothing.
      ReportError(203, " !");
      return 1;
    }
    text = *loaded;
  } else if (!BuiltInText(messageId).empty()) {
    text = BuiltInText(messageId);
  } else {
    // Id 14, for example, is in neither set and ends here with nothing shown.
    return 0;
  }
  // No separator is added, so the detail brings its own: 203 with " !" ends in "StringRessource
  // !".
  text += detail;
  ShowInformation(text, QApplication::activeWindow());
  return 1;
}

void ShowStringInformation(int stringId, QWidget* parent) {
  const auto text = LoadString(stringId);
  if (!text) {
    ReportError(203, " !");
    return;
  }
  ShowInformation(*text, parent);
}
