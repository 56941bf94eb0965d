/*
 * Lets the user edit the selection criteria held in the program's settings. OnInitDialog copies
 * the settings into the controls and Apply copies them back; OK and the save button both go
 * through Apply, and Cancel skips it. Save then also writes the criteria to the settings file.
 */
#include "kvx32/dialogs/criteria_dialog.h"

#include <string>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/criteria_settings.h"
#include "kvx32/base/report_error.h"
#include "kvx32/messages/help_requests.h"
#include "resources/dialogs/criteria_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"
#include "resources/strings/string_ids.h"

namespace {

using namespace criteria_ids;

// The attribute boxes and the DOS attribute bit of each.
struct AttributeBox {
  int id;
  // Each value is a single bit of its own, so that Apply can add them up and OnInitDialog can test
  // them one by one.
  int bit;
};
constexpr AttributeBox kAttributeBoxes[] = {
    {kArchive, 32},
    {kSystem, 4},
    {kReadOnly, 1},
    {kHidden, 2},
};

// Stands for "no limit" in the two upper bounds, FNT and FST. It is stored as an ordinary number,
// so the dialog shows 99999 when it is opened again.
constexpr long kNoLimit = 99999;

}  // namespace

EXPERTDLGPROC::EXPERTDLGPROC(QWidget* parent) : UiDialog(kDialog23Criteria, parent) {}

bool EXPERTDLGPROC::OnInitDialog() {
  const AppSettings& s = Settings();
  LimitText(kMask, kMaskLength);
  SetItemText(kMask, s.DFM);
  for (const AttributeBox& box : kAttributeBoxes) CheckButton(box.id, (s.DFA & box.bit) != 0);
  CheckButton(kExact, s.EFA);
  CheckButton(kAllFiles, s.FAF);
  SetItemText(kOlderThan, std::to_string(s.FOT));
  SetItemText(kYoungerThan, std::to_string(s.FNT));
  SetItemText(kLargerThan, std::to_string(s.FGT));
  SetItemText(kSmallerThan, std::to_string(s.FST));
  return true;
}

void EXPERTDLGPROC::OnCommand(int id, int notification) {
  (void)notification;
  switch (id) {
    case kOk:
      Apply();
      EndDialog(0);
      break;
    case kSave:
      Save();
      break;
    case kCancel:
      EndDialog(1);
      break;
    case kHelp:
      OpenHelp(help_contexts::kSelectionCriteria);
      break;
    default:
      break;
  }
}

void EXPERTDLGPROC::Apply() {
  AppSettings& s = Settings();
  // Rebuilt from nothing, so a cleared box drops its bit: archive and read-only checked give 32 +
  // 1 = 33.
  int attributes = 0;
  for (const AttributeBox& box : kAttributeBoxes) {
    if (IsButtonChecked(box.id)) attributes += box.bit;
  }
  s.DFA = attributes;
  s.EFA = IsButtonChecked(kExact);
  s.FAF = IsButtonChecked(kAllFiles);
  // 0 days younger or 0 KB smaller means no limit.
  const long younger = CriteriaNumber(ItemText(kYoungerThan));
  s.FNT = younger == 0 ? kNoLimit : younger;
  // The lower bounds keep a 0 as it is; only the upper ones replace it.
  s.FOT = CriteriaNumber(ItemText(kOlderThan));
  s.FGT = CriteriaNumber(ItemText(kLargerThan));
  const long smaller = CriteriaNumber(ItemText(kSmallerThan));
  s.FST = smaller == 0 ? kNoLimit : smaller;
  s.DFM = ItemText(kMask);
}

void EXPERTDLGPROC::Save() {
  // Comes first, so the criteria hold for this run even when the file cannot be written.
  Apply();
  // The numbers are passed as typed: an entry of 0 for "younger" goes on as "0", although Apply
  // has set FNT to 99999.
  const CriteriaTexts typed{ItemText(kOlderThan), ItemText(kYoungerThan), ItemText(kLargerThan),
                            ItemText(kSmallerThan)};
  if (!SaveSelectionCriteria(typed)) ReportError(string_ids::kWriteFailed, kSettingsFile);
}
