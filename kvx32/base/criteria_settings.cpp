/*
 * Hands the criteria in the settings record to the file selection and saves them from the dialog.
 * Saving takes the four numbers from the typed texts and the rest from the record, which it does
 * not change.
 */
#include "kvx32/base/criteria_settings.h"

#include <cstdlib>

#include "kvx32/base/app_settings.h"

namespace {

// A typed number, or `whenZero` when it is 0.
std::string TypedOr(const std::string& typed, const char* whenZero) {
  // Text that is no number also counts as 0, so "abc" becomes whenZero, while "30x" is returned
  // unchanged.
  return CriteriaNumber(typed) == 0 ? std::string(whenZero) : typed;
}

}  // namespace

SelectionCriteria CurrentCriteria() {
  const AppSettings& s = Settings();
  SelectionCriteria criteria;
  criteria.mask = s.DFM;
  criteria.attributeMask = static_cast<unsigned>(s.DFA);
  criteria.exact = s.EFA;
  criteria.allFiles = s.FAF;
  criteria.olderThan = s.FOT;
  criteria.youngerThan = s.FNT;
  criteria.largerThan = s.FGT;
  criteria.smallerThan = s.FST;
  return criteria;
}

long CriteriaNumber(std::string_view text) {
  // The copy supplies the terminating null that strtol needs and a string_view may lack.
  return std::strtol(std::string(text).c_str(), nullptr, 10);
}

bool SaveSelectionCriteria(const CriteriaTexts& typed) {
  const AppSettings& s = Settings();
  return WriteSettings({
      IntSetting("DFA", s.DFA),
      FlagSetting("EFA", s.EFA),
      FlagSetting("FAF", s.FAF),
      {"FNT", TypedOr(typed.youngerThan, "99999")},
      {"FOT", TypedOr(typed.olderThan, "0")},
      {"FGT", typed.largerThan},
      {"FST", TypedOr(typed.smallerThan, "99999")},
      {"DFM", s.DFM},
  });
}
