#include "resources/dialogs/decrypt_list_ids.h"
#include "resources/dialogs/list_transfer_buttons.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace decrypt_list_ids;

// Both lists take the same styles, so their rows look and select alike. The fixed font has to
// match that of the column heads, which are lined up with blanks.
constexpr unsigned kMemberList =
    kStyleSorted | kStyleExtendedSel | kStyleFixedFont | kStyleTabStops;

constexpr ControlTemplate kNames[] = {
    {-1, K::kLabel, "Eingabedatei:", 0, 0},
    {kArchive, K::kLabel, "", 0, 1, 1, 1, kStyleFrame | kStyleEllipsis},
};
// Column heads in the lists' font, so that they stand above their columns.
constexpr ControlTemplate kLists[] = {
    {-1, K::kLabel, "Dateien darin:                  Bytes   CRC  Methode", 0, 0, 1, 1,
     kStyleFixedFont},
    {kCandidates, K::kList, "", 1, 0, 1, 1, kMemberList},
    {-1, K::kLabel, "Zu dechiffrierende Dateien", 3, 0, 1, 1, kStyleFixedFont},
    {kChosen, K::kList, "", 4, 0, 1, 1, kMemberList},
    {kSummary, K::kLabel, "", 5, 0, 1, 1, kStyleFrame},
    {kCreateDirectories, K::kCheck, "&Verzeichnisse anlegen", 6, 0, 1, 1, kStyleAutoRadio},
};
constexpr auto kTransfers = ListTransferButtons("All&es");
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Abbrechen", 0, 1},
    {kHelp, K::kButton, "&Hilfe", 0, 2},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kNames},
    {"", 1, 0, 1, 1, kLists},
    {"", 2, 0, 1, 1, kTransfers, GroupLayout::kButtonRow},
    {"", 3, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog13DecryptList{decrypt_list_ids::kDialog, "Dateien dechiffrieren",
                                          kGroups, help_contexts::kDecrypt,
                                          "KVX32 Dialog13DecryptList"};
