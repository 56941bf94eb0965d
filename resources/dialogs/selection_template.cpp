#include "resources/dialogs/selection_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace selection_ids;

constexpr ControlTemplate kStart[] = {
    {-1, K::kLabel, "Start Directory:", 0, 0},
    {kStartDirectory, K::kLabel, "", 0, 1, 1, 3, kStyleFrame | kStyleEllipsis},
};

// The browse directory: its files, its subdirectories and the drives, and
// the buttons that pick from them.
constexpr ControlTemplate kBrowse[] = {
    {-1, K::kLabel, "Dateien:", 0, 0},
    {-1, K::kLabel, "Directories:", 0, 1},
    {kFileList, K::kList, "", 1, 0, 5, 1, kStyleSorted | kStyleExtendedSel},
    {kDirList, K::kList, "", 1, 1, 5, 1},
    {kSetStart, K::kButton, "S&tart Dir", 1, 2},
    {kSelectAll, K::kButton, "&Select Alle", 2, 2},
    {kDeselectAll, K::kButton, "&Deselect Alle", 3, 2},
    {kRecursive, K::kButton, "&Rekursiv", 4, 2},
    {kUpdate, K::kButton, "&update", 5, 2},
};

// The selection list with its column heads, set in the list's font so that
// "Größe/Bytes" ends above the size column, and its two buttons.
constexpr ControlTemplate kSelection[] = {
    {-1, K::kLabel, "Pfadname                               Größe/Bytes", 0, 0, 1, 2,
     kStyleFixedFont},
    {kSelectionList, K::kList, "", 1, 0, 2, 2,
     kStyleSorted | kStyleMultiSel | kStyleFixedFont | kStyleTabStops},
    {kRemove, K::kButton, "&Entfernen", 1, 2},
    {kRemoveAll, K::kButton, "Entfernen &Alle", 2, 2},
    {kSummary, K::kLabel, "", 3, 0, 1, 2, kStyleFrame},
    {kClock, K::kLabel, "", 3, 2, 1, 1, kStyleFrame},
};

constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Cancel", 0, 1},
    {kExpert, K::kButton, "E&xpert", 0, 2},
    {kHelp, K::kButton, "&Hilfe", 0, 3},
};

constexpr ControlTemplate kHint[] = {
    {kHintLine, K::kLabel, "", 0, 0, 1, 1, kStyleFrame | kStyleEllipsis},
};

constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kStart},     {"", 1, 0, 1, 1, kBrowse},
    {"", 2, 0, 1, 1, kSelection}, {"", 3, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
    {"", 4, 0, 1, 1, kHint},
};

}  // namespace

const DialogTemplate kDialog9Selection{kDialog, "Dateien auswählen", kGroups,
                                       help_contexts::kSelectFiles, "KVX32 Dialog9Selection"};
