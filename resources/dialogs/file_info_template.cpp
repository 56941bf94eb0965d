#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace file_info_ids;

// The path spans four columns, the width of the two pairs of caption and value below it.
constexpr ControlTemplate kFile[] = {
    {kPath, K::kLabel, "", 0, 0, 1, 4, kStyleFrame | kStyleEllipsis},
    {-1, K::kLabel, "Größe :", 1, 0},
    // Room for 13 digits, as in the main dialog, and for every date.
    {kSize, K::kLabel, "", 1, 1, 1, 1, kStyleFrame, 0, PictureKind::kInformation, nullptr, 13},
    {-1, K::kLabel, "Datum :", 1, 2},
    {kDate, K::kLabel, "", 1, 3, 1, 1, kStyleFrame, 0, PictureKind::kInformation, nullptr, 13},
};

// Both groups show what the file is; a click changes nothing.
constexpr ControlTemplate kAttributes[] = {
    {kArchive, K::kCheck, "Archiv Datei", 0, 0},
    {kSystem, K::kCheck, "System Datei", 1, 0},
    {kHidden, K::kCheck, "Versteckt", 0, 1},
    {kReadOnly, K::kCheck, "Schreibgeschützt", 1, 1},
};

constexpr ControlTemplate kMethod[] = {
    {kDes1, K::kRadio, "DES I", 0, 0, 1, 1, kStyleGroupStart | kStyleIndicator},
    {kDes2, K::kRadio, "DES II", 1, 0, 1, 1, kStyleIndicator},
    {kDes3, K::kRadio, "DES III", 0, 1, 1, 1, kStyleIndicator},
    {kXor, K::kRadio, "XOR", 1, 1, 1, 1, kStyleIndicator},
};

// "Beschreibung" shows until code sets another text.
constexpr ControlTemplate kAbout[] = {
    {kDescription, K::kLabel, "Beschreibung", 0, 0, 1, 1, kStyleFrame | kStyleWrap},
};

constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
};

constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 2, kFile},
    {"Attribute", 1, 0, 1, 1, kAttributes},
    {"Algorithmus", 1, 1, 1, 1, kMethod},
    {"", 2, 0, 1, 2, kAbout},
    {"", 3, 0, 1, 2, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog10FileInformation{kDialog, "Datei Information", kGroups, 0,
                                              "KVX32 Dialog10FileInformation"};
