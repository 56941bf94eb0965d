/*
 * Reports exhausted memory through ReportError; the selection list is emptied first, so no partly
 * built list stays behind.
 */
#include "kvx32/base/out_of_memory.h"

#include "kvx32/base/report_error.h"
#include "resources/strings/string_ids.h"
#include "select/selection_list.h"

void ReportNoMemory() { ReportError(string_ids::kNoMemory, kNoDetail); }

void ReportSelectionListNoMemory() {
  Selection().Clear();
  ReportNoMemory();
  ReportError(string_ids::kListAllocationFailed, kNoDetail);
}
