#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace decrypt_password_ids;

// The password, plain (19) or masked (21); the method is shown only.
constexpr const char* kPrompt =
    "Geben Sie das für die Chiffrierung der ausgewählten Dateien verwendete Passwort an !";
// The last value gives the password field room for 40 characters. Values go by position, so the
// ones before it have to be written out as well.
constexpr ControlTemplate kPlainFields[] = {
    {-1, K::kLabel, kPrompt, 0, 0, 1, 2, kStyleWrap},
    {-1, K::kLabel, "Passwort:", 1, 0},
    {kPassword, K::kEdit, "", 1, 1, 1, 1, kStyleSecret, 0, PictureKind::kInformation, nullptr, 40},
};
// kStylePassword is the one difference from kPlainFields; a change to either array belongs in
// both.
constexpr ControlTemplate kMaskedFields[] = {
    {-1, K::kLabel, kPrompt, 0, 0, 1, 2, kStyleWrap},
    {-1, K::kLabel, "Passwort:", 1, 0},
    {kPassword, K::kEdit, "", 1, 1, 1, 1, kStylePassword | kStyleSecret, 0,
     PictureKind::kInformation, nullptr, 40},
};
// kStyleGroupStart on the first button opens the group that the other three belong to.
// kStyleIndicator marks all four as display, since the method is not chosen here.
constexpr ControlTemplate kMethod[] = {
    {kXor, K::kRadio, "XOR", 0, 0, 1, 1, kStyleGroupStart | kStyleIndicator},
    {kDes1, K::kRadio, "DES I", 0, 1, 1, 1, kStyleIndicator},
    {kDes2, K::kRadio, "DES II", 0, 2, 1, 1, kStyleIndicator},
    {kDes3, K::kRadio, "DES III", 0, 3, 1, 1, kStyleIndicator},
};
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kHex, K::kButton, "&Hex", 0, 1},
    {kCancel, K::kButton, "Cancel", 0, 2},
};
constexpr GroupTemplate kPlainGroups[] = {
    {"", 0, 0, 1, 1, kPlainFields},
    {"Algorithmus", 1, 0, 1, 1, kMethod},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};
constexpr GroupTemplate kMaskedGroups[] = {
    {"", 0, 0, 1, 1, kMaskedFields},
    {"Algorithmus", 1, 0, 1, 1, kMethod},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog19DecryptPassword{
    decrypt_password_ids::kDialogPlain, "Passwort für die Dechiffrierung", kPlainGroups,
    help_contexts::kDecryptPassword, "KVX32 Dialog19DecryptPassword"};
const DialogTemplate kDialog21DecryptPasswordMasked{
    decrypt_password_ids::kDialogMasked, "Passwort für die Dechiffrierung", kMaskedGroups,
    help_contexts::kDecryptPassword, "KVX32 Dialog21DecryptPasswordMasked"};
