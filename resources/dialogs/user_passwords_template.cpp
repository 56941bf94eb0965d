#include "resources/dialogs/templates.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace user_passwords_ids;

// One row per DES method: its label, its field and the button of the hex
// pad for it. The fields are masked; "&Ansicht" shows what is in effect.
constexpr ControlTemplate kFields[] = {
    {-1, K::kLabel,
     "Tragen Sie für jeden Algorithmus das Passwort ein, welches Sie bei der Chiffrierung "
     "zumeist benutzen wollen.",
     0, 0, 1, 3, kStyleWrap},
    {-1, K::kLabel, "8-Byte Passwort (DES I)", 1, 0},
    {kDes1, K::kEdit, "", 1, 1, 1, 1, kStylePassword | kStyleSecret, 8},
    {kHexDes1, K::kButton, "Hex &1", 1, 2},
    {-1, K::kLabel, "16-Byte Passwort (DES II)", 2, 0},
    {kDes2, K::kEdit, "", 2, 1, 1, 1, kStylePassword | kStyleSecret, 16},
    {kHexDes2, K::kButton, "Hex &2", 2, 2},
    {-1, K::kLabel, "24- Byte (DES III)", 3, 0},
    {kDes3, K::kEdit, "", 3, 1, 1, 1, kStylePassword | kStyleSecret, 24},
    {kHexDes3, K::kButton, "Hex &3", 3, 2},
};
// "&&" shows the ampersand of "Save & ask" itself.
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kSave, K::kButton, "&Save && ask the old password to save", 0, 1},
    {kView, K::kButton, "&Ansicht", 0, 2},
    {kCancel, K::kButton, "Cancel", 0, 3},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kFields},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog16UserPasswords{user_passwords_ids::kDialog, "Benutzer Passwörter",
                                            kGroups, help_contexts::kUserPasswords,
                                            "KVX32 Dialog16UserPasswords"};
