#include "resources/dialogs/about_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace about_ids;

constexpr ControlTemplate kProgram[] = {
    {kIcon, K::kPicture, "", 0, 0, 2, 1, kStyleNone, 0, {}, nullptr, 0, "Programmsymbol"},
    {-1, K::kLabel, "Kryvox für Windows", 0, 1},
    {-1, K::kLabel, "Version 3.2", 1, 1},
};

// These lines start empty; their own ids let code fill them.
constexpr ControlTemplate kSystem[] = {
    {kWindowsVersion, K::kLabel, "", 0, 0}, {kMode, K::kLabel, "", 1, 0},
    {kDosVersion, K::kLabel, "", 2, 0},     {kProcessor, K::kLabel, "", 3, 0},
    {kFreeMemory, K::kLabel, "", 4, 0},     {kFreeResources, K::kLabel, "", 5, 0},
};

constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
};

constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kProgram},
    {"System", 1, 0, 1, 1, kSystem},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog3About{kDialog, "Info", kGroups, 0, "KVX32 Dialog3About"};
