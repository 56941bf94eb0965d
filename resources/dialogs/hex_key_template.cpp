#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace hex_key_ids;

// Sixteen digit keys in a square, what was entered beside them.
constexpr ControlTemplate kDigits[] = {
    {kDigit0 + 0, K::kButton, "&0", 0, 0},      {kDigit0 + 1, K::kButton, "&1", 0, 1},
    {kDigit0 + 2, K::kButton, "&2", 0, 2},      {kDigit0 + 3, K::kButton, "&3", 0, 3},
    {kDigit0 + 4, K::kButton, "&4", 1, 0},      {kDigit0 + 5, K::kButton, "&5", 1, 1},
    {kDigit0 + 6, K::kButton, "&6", 1, 2},      {kDigit0 + 7, K::kButton, "&7", 1, 3},
    {kDigit0 + 8, K::kButton, "&8", 2, 0},      {kDigit0 + 9, K::kButton, "&9", 2, 1},
    {kDigit0 + 10, K::kButton, "&A", 2, 2},     {kDigit0 + 11, K::kButton, "&B", 2, 3},
    {kDigit0 + 12, K::kButton, "&C", 3, 0},     {kDigit0 + 13, K::kButton, "&D", 3, 1},
    {kDigit0 + 14, K::kButton, "&E", 3, 2},     {kDigit0 + 15, K::kButton, "&F", 3, 3},
    {kDelete, K::kButton, "E&ntf", 4, 0, 1, 2}, {kClear, K::kButton, "C&lear", 4, 2, 1, 2},
};
// The fields are read-only, so input comes from the keys. Three rows of eight bytes show 24 bytes:
// byte 10 is the third in kRow1. The rows are marked secret; the count is not, as it tells just
// the number of bytes.
constexpr ControlTemplate kEntered[] = {
    {-1, K::kLabel, "Bytes gelesen:", 0, 0},
    {kCount, K::kEdit, "", 0, 1, 1, 1, kStyleReadOnly | kStyleFixedFont},
    {-1, K::kLabel, "Byte 0-7:", 1, 0},
    // Eight bytes of two digits and a blank each.
    {kRow0, K::kEdit, "", 1, 1, 1, 1, kStyleReadOnly | kStyleFixedFont | kStyleSecret, 0,
     PictureKind::kInformation, nullptr, 24},
    {-1, K::kLabel, "Byte 8-15:", 2, 0},
    {kRow1, K::kEdit, "", 2, 1, 1, 1, kStyleReadOnly | kStyleFixedFont | kStyleSecret, 0,
     PictureKind::kInformation, nullptr, 24},
    {-1, K::kLabel, "Byte 16-23:", 3, 0},
    {kRow2, K::kEdit, "", 3, 1, 1, 1, kStyleReadOnly | kStyleFixedFont | kStyleSecret, 0,
     PictureKind::kInformation, nullptr, 24},
};
// The digit keys take 0 to 9 and A to F as Alt letters, and "E&ntf", "C&lear" and "&Hilfe" take N,
// L and H.
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Abbruch", 0, 1},
    {kHelp, K::kButton, "&Hilfe", 0, 2},
};
// Keys and entered bytes stand side by side; the button row spans both columns.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kDigits},
    {"", 0, 1, 1, 1, kEntered},
    {"", 1, 0, 1, 2, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog22HexKey{hex_key_ids::kDialog, "Hexadezimal Passwort", kGroups,
                                     help_contexts::kHexKey, "KVX32 Dialog22HexKey"};
