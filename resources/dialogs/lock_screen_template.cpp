#include "resources/dialogs/lock_screen_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace lock_screen_ids;

constexpr ControlTemplate kView[] = {
    {kScreenView, K::kCustom, "Bildschirm", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kInformation,
     kScreenViewClassName},
};
// The field spans columns 1 and 2, so the two radio buttons fit under it. The group start on
// kAscii alone makes them one choice; the -1 marks a label that has no id of its own.
constexpr ControlTemplate kEntry[] = {
    {-1, K::kLabel, "Passwort:", 0, 0},
    {kPassword, K::kEdit, "", 0, 1, 1, 2, kStylePassword | kStyleSecret},
    {kAscii, K::kRadio, "&Ascii", 1, 1, 1, 1, kStyleGroupStart},
    {kHexadecimal, K::kRadio, "&HeX", 1, 2},
};
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kView},
    {"", 1, 0, 1, 1, kEntry},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog18LockScreen{kDialog,
                                         "Geben Sie Ihr DES I Passwort zur Entriegelung ein !",
                                         kGroups, 0, "KVX32 Dialog18LockScreen"};
