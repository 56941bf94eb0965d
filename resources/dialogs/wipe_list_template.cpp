#include "resources/dialogs/list_transfer_buttons.h"
#include "resources/dialogs/templates.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace wipe_list_ids;

// Shared by both lists, so that a file's row has the same font and tab columns in either of them.
constexpr unsigned kFileList = kStyleSorted | kStyleExtendedSel | kStyleFixedFont | kStyleTabStops;

// Column heads in the lists' font, so that "Größe/Bytes" stands above the
// size column.
constexpr ControlTemplate kLists[] = {
    {-1, K::kLabel, "Ausgewählte Dateien                      Größe/Bytes", 0, 0, 1, 1,
     kStyleFixedFont},
    {kCandidates, K::kList, "", 1, 0, 1, 1, kFileList},
    {-1, K::kLabel, "Zu vernichtende Dateien", 3, 0, 1, 1, kStyleFixedFont},
    {kChosen, K::kList, "", 4, 0, 1, 1, kFileList},
    {kSummary, K::kLabel, "", 5, 0, 1, 1, kStyleFrame},
    {kRemoveDirectories, K::kCheck, "Leere &Verzeichnisse entfernen", 6, 0, 1, 1, kStyleAutoRadio},
};
constexpr auto kTransfers = ListTransferButtons("all&es");
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Abbrechen", 0, 1},
    {kHelp, K::kButton, "&Hilfe", 0, 2},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kLists},
    {"", 1, 0, 1, 1, kTransfers, GroupLayout::kButtonRow},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog14WipeList{wipe_list_ids::kDialog, "Dateien vernichten (Wipe)", kGroups,
                                       help_contexts::kWipe, "KVX32 Dialog14WipeList"};
