#include "resources/install/install_ids.h"
#include "resources/install/install_templates.h"

namespace {

using K = ControlKind;
using namespace install_ids;

// The grid has two columns because of row 3, where the label stands beside its field. The texts in
// rows 0 to 2 span both columns.
constexpr ControlTemplate kText[] = {
    {kHeading, K::kLabel, "Installation Kryvox für Windows", 0, 0, 1, 2, kStyleCentered},
    {kExplanation, K::kLabel,
     "Das Setup Programm installiert Kryvox für Windows in das angegebene Directory, das bei "
     "Bedarf vorher angelegt wird.",
     1, 0, 1, 2, kStyleWrap},
    {kStart, K::kLabel, "Betätigen Sie OK um die Installation zu starten !", 2, 0, 1, 2,
     kStyleWrap},
    // No length limit: a path of any length is a destination.
    {kCopyTo, K::kLabel, "Kopieren nach:", 3, 0},
    {kDirectory, K::kEdit, "", 3, 1},
};
// OK is the default button, so Enter in the directory field accepts the path, as the prompt in
// kStart says.
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Abbrechen", 0, 1},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kText},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog11Install{install_ids::kDialog,
                                      "Kryvox für Windows Version 3.2 - Installation", kGroups, 0,
                                      "Install Dialog11Install"};
