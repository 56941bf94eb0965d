#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace encrypt_password_ids;

// Password, confirmation and a generated key; the method; the ways of
// filling in the password.
constexpr ControlTemplate kFields[] = {
    {-1, K::kLabel, "Passwort:", 0, 0},
    {kPassword, K::kEdit, "", 0, 1, 1, 1, kStylePassword | kStyleSecret},
    {-1, K::kLabel, "Bestätigung:", 1, 0},
    {kConfirmation, K::kEdit, "", 1, 1, 1, 1, kStylePassword | kStyleSecret},
    {-1, K::kLabel, "Auto:", 2, 0},
    // A key of 24 bytes shown as 24 pairs of digits with blanks between.
    {kAuto, K::kEdit, "", 2, 1, 1, 1, kStyleDisabled | kStyleFixedFont | kStyleSecret, 0,
     PictureKind::kInformation, nullptr, 71},
};
// Without kStyleIndicator, unlike the same four buttons in dialogs 19 and 21: here the user
// chooses the method.
constexpr ControlTemplate kMethod[] = {
    {kXor, K::kRadio, "XOR", 0, 0, 1, 1, kStyleGroupStart},
    {kDes1, K::kRadio, "DES I", 0, 1},
    {kDes2, K::kRadio, "DES II", 0, 2},
    {kDes3, K::kRadio, "DES III", 0, 3},
};
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kDefault, K::kButton, "&Default", 0, 1},
    {kHex, K::kButton, "&Hex", 0, 2},
    {kMakeKey, K::kButton, "&Make Key", 0, 3},
    {kCancel, K::kButton, "Cancel", 0, 4},
};
// In kFields the generated key has room for 71 characters: 24 pairs make 48 digits, with 23 blanks
// between them.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kFields},
    {"Algorithmus", 1, 0, 1, 1, kMethod},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog2EncryptPassword{
    encrypt_password_ids::kDialog, "Passwort für die Chiffrierung", kGroups,
    help_contexts::kEncryptPassword, "KVX32 Dialog2EncryptPassword"};
