#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/list_transfer_buttons.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace encrypt_list_ids;

constexpr unsigned kFileList = kStyleSorted | kStyleExtendedSel | kStyleFixedFont | kStyleTabStops;

constexpr ControlTemplate kNames[] = {
    {-1, K::kLabel, "Start:", 0, 0},
    {kStart, K::kLabel, "", 0, 1, 1, 1, kStyleFrame | kStyleEllipsis},
    {-1, K::kLabel, "Ausgabe:", 1, 0},
    {kOutput, K::kLabel, "", 1, 1, 1, 1, kStyleFrame | kStyleEllipsis},
};
// Column heads in the lists' font, so that "Größe/Bytes" stands above the
// size column.
constexpr ControlTemplate kLists[] = {
    {-1, K::kLabel, "Ausgewählte Dateien                      Größe/Bytes", 0, 0, 1, 1,
     kStyleFixedFont},
    {kCandidates, K::kList, "", 1, 0, 1, 1, kFileList},
    {-1, K::kLabel, "Zu chiffrierende Dateien", 3, 0, 1, 1, kStyleFixedFont},
    {kChosen, K::kList, "", 4, 0, 1, 1, kFileList},
    {kSummary, K::kLabel, "", 5, 0, 1, 1, kStyleFrame},
};
constexpr auto kTransfers = ListTransferButtons("all&es");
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

const DialogTemplate kDialog15EncryptList{encrypt_list_ids::kDialog, "Dateien chiffrieren", kGroups,
                                          help_contexts::kEncrypt, "KVX32 Dialog15EncryptList"};
