#include "resources/dialogs/criteria_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace criteria_ids;

constexpr ControlTemplate kIntro[] = {
    {-1, K::kLabel,
     "Wählen Sie hier die Kriterien aus, nach denen die Dateien zusammengestellt werden sollen.", 0,
     0, 1, 1, kStyleWrap},
    {kAllFiles, K::kCheck, "&Alle Dateien auswählen, Kriterien ignorieren", 1, 0, 1, 1,
     kStyleAutoRadio},
};

// The label stands directly left of the field, where NameFieldsByLabels looks for a name. A
// control put between them would leave the field without it.
constexpr ControlTemplate kMaskRow[] = {
    {-1, K::kLabel, "Dateimaske (regulärer Ausdruck):", 0, 0},
    {kMask, K::kEdit, "", 0, 1, 1, 1, kStyleNone, kMaskLength},
};

constexpr ControlTemplate kAttributes[] = {
    {kExact, K::kCheck, "e&xakte Übereinstimmung", 0, 0, 1, 2, kStyleAutoRadio},
    {kSystem, K::kCheck, "S&ystem", 1, 0, 1, 1, kStyleAutoRadio},
    {kArchive, K::kCheck, "A&rchiv", 1, 1, 1, 1, kStyleAutoRadio},
    {kReadOnly, K::kCheck, "R&donly", 2, 0, 1, 1, kStyleAutoRadio},
    {kHidden, K::kCheck, "H&idden", 2, 1, 1, 1, kStyleAutoRadio},
};

// "älter als [ ] Tage, jünger als [ ] Tage," and the size window below it.
constexpr ControlTemplate kWindows[] = {
    {-1, K::kLabel, "älter als", 0, 0},
    {kOlderThan, K::kEdit, "", 0, 1, 1, 1, kStyleNone, kNumberLength},
    {-1, K::kLabel, "Tage, jünger als ", 0, 2},
    {kYoungerThan, K::kEdit, "", 0, 3, 1, 1, kStyleNone, kNumberLength},
    {-1, K::kLabel, "Tage,", 0, 4},
    {-1, K::kLabel, "größer als", 1, 0},
    {kLargerThan, K::kEdit, "", 1, 1, 1, 1, kStyleNone, kNumberLength},
    {-1, K::kLabel, "KB, kleiner als", 1, 2},
    {kSmallerThan, K::kEdit, "", 1, 3, 1, 1, kStyleNone, kNumberLength},
    {-1, K::kLabel, "KB.", 1, 4},
};

constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kSave, K::kButton, "&Save", 0, 1},
    {kCancel, K::kButton, "Cancel", 0, 2},
    {kHelp, K::kButton, "Help", 0, 3},
};

// Rows 0, 1 and 3 span both columns; row 2 holds the attributes beside the limits. A number field
// takes kNumberLength characters, so five digits reach 99999 days or KB.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 2, kIntro},
    {"", 1, 0, 1, 2, kMaskRow},
    {"Datei Attribute:", 2, 0, 1, 1, kAttributes},
    {"Dateien mit folgenden Eigenschaften auswählen:", 2, 1, 1, 1, kWindows},
    {"", 3, 0, 1, 2, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog23Criteria{kDialog, "Experten Einstellungen", kGroups,
                                       help_contexts::kSelectionCriteria, "KVX32 Dialog23Criteria"};
