#pragma once
#include <cstdint>
#include <new>

// Commands that collect lists of files may run out of memory, which the
// library reports by throwing std::bad_alloc. Such a command is abandoned
// where it is carried out, the user is told, and the program goes on.

// "Fehler beim Allocieren von Speicher !"
void ReportNoMemory();

// Runs `command`; when memory runs out in it, the command is abandoned,
// ReportNoMemory tells so, and the result is false.
template <class Command>
bool CarryOutOrReportNoMemory(Command&& command) {
  try {
    command();
    return true;
  } catch (const std::bad_alloc&) {
    ReportNoMemory();
    return false;
  }
}

// Empties the SelectionList and reports both messages of BuildSelectionOrReport.
void ReportSelectionListNoMemory();

// Runs `build`, which rebuilds the SelectionList and returns its count. When
// memory runs out, the list is left empty, "Fehler beim Allocieren von
// Speicher !" and "Fehler beim Allocieren der verketteten Listen !" are
// reported, and the count is 0.
template <class Build>
std::int64_t BuildSelectionOrReport(Build&& build) {
  try {
    return build();
  } catch (const std::bad_alloc&) {
    ReportSelectionListNoMemory();
    return 0;
  }
}
