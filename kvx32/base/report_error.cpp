#include "kvx32/base/report_error.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "base/text_translation.h"
#include "kvx32/base/filled_text.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"

namespace {

// The string-table ids that are messages of ReportError.
constexpr int kTableIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16,
                             17, 19, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 35, 36};

// Built in, so that they can be shown when the string table fails.
std::string_view BuiltInText(int id) {
  switch (id) {
    case string_ids::kNoMemory:
      return Translate("KVX32 strings", "Fehler beim Allocieren von Speicher");
    case string_ids::kNoLock:
      return Translate("KVX32 strings", "Fehler beim Sperren eines SpeicherSegments");
    case string_ids::kNoString:
      return Translate("KVX32 strings", "Fehler beim Laden einer StringRessource");
    default:
      return {};
  }
}

// The message and its detail; a message that names nothing ends as its
// language punctuates an exclamation (German "... !", English "...!").
std::string Composed(std::string text, std::string_view detail) {
  if (detail == kNoDetail) {
    if (const auto exclaimed = LoadString(string_ids::kExclaimed))
      return FilledText(*exclaimed, {text});
  }
  return text + std::string(detail);
}

void ToStandardError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

ErrorReporter installedReporter = nullptr;

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  const ErrorReporter previous = installedReporter;
  installedReporter = reporter;
  return previous;
}

std::optional<std::string_view> LoadStringOrReport(int stringId) {
  const auto text = LoadString(stringId);
  if (!text) ReportError(string_ids::kNoString, kNoDetail);
  return text;
}

int ReportError(int messageId, std::string_view detail) {
  std::string text;
  if (std::find(std::begin(kTableIds), std::end(kTableIds), messageId) != std::end(kTableIds)) {
    const auto loaded = LoadStringOrReport(messageId);
    if (!loaded) return 1;
    text = *loaded;
  } else if (!BuiltInText(messageId).empty()) {
    text = BuiltInText(messageId);
  } else {
    return 0;
  }
  (installedReporter != nullptr ? installedReporter : ToStandardError)(Composed(text, detail));
  return 1;
}
