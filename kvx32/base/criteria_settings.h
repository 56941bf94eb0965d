#pragma once
#include <string>
#include <string_view>

#include "select/selection_criteria.h"

// The selection criteria as the settings hold them (keys DFM, DFA, EFA, FAF,
// FOT, FNT, FGT, FST of AppSettings).
SelectionCriteria CurrentCriteria();

// A number of days or KB as the criteria read it: decimal text up to its
// first non-digit; text that is no number counts as 0.
long CriteriaNumber(std::string_view text);

// The four numbers as typed in the criteria dialog.
struct CriteriaTexts {
  std::string olderThan;    // FOT
  std::string youngerThan;  // FNT
  std::string largerThan;   // FGT
  std::string smallerThan;  // FST
};

// The criteria dialog's "&Save": writes the criteria held in the settings to
// KVX32.INI in the order DFA, EFA, FAF, FNT, FOT, FGT, FST, DFM. The numbers
// are written as typed, except that a "jünger als" or "kleiner als" of 0 is
// written as 99999 and an "älter als" of 0 as 0. All in one replacement of
// the file; false when it could not be replaced (nothing is written then).
bool SaveSelectionCriteria(const CriteriaTexts& typed);
