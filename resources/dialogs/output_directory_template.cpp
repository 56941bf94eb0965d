#include "resources/dialogs/output_directory_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace output_directory_ids;

// The explanation and the list span both columns; between them the label and the chosen path share
// row 1. The path field is 36 characters wide and shortens a longer path with an ellipsis.
constexpr ControlTemplate kBody[] = {
    {-1, K::kLabel,
     "Wählen Sie das Ausgabe Verzeichnis, in daß Ihre Datei(en) chiffriert bzw. dechiffriert "
     "werden sollen.",
     0, 0, 1, 2, kStyleWrap},
    {-1, K::kLabel, "Ausgabe Verzeichnis:", 1, 0},
    {kDirectory, K::kLabel, "", 1, 1, 1, 1, kStyleFrame | kStyleEllipsis, 0, {}, nullptr, 36},
    {kDirList, K::kList, "", 2, 0, 1, 2},
};
// Both figures are right-aligned in fields of the same width, 12, so their digits stand under each
// other and can be compared at a glance.
constexpr ControlTemplate kSpace[] = {
    {-1, K::kLabel, "Platz in KByte:", 0, 0},
    {kFreeKByte, K::kLabel, "", 0, 1, 1, 1, kStyleFrame | kStyleRight, 0, {}, nullptr, 12},
    {-1, K::kLabel, "Auswahl/KByte:", 1, 0},
    {kWorkKByte, K::kLabel, "", 1, 1, 1, 1, kStyleFrame | kStyleRight, 0, {}, nullptr, 12},
};
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Abbrechen", 0, 1},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kSpace},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog12OutputDirectory{output_directory_ids::kDialog,
                                              "Ausgabe Verzeichnis bestimmen", kGroups, 0,
                                              "KVX32 Dialog12OutputDirectory"};
