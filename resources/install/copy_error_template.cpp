#include "resources/install/copy_error_ids.h"
#include "resources/install/install_templates.h"

namespace {

using K = ControlKind;
using namespace copy_error_ids;

constexpr ControlTemplate kBody[] = {
    {kMessage, K::kLabel, "", 0, 0, 1, 1, kStyleWrap},
};
constexpr ControlTemplate kButtons[] = {
    {kRetry, K::kButton, "&Wiederholen", 0, 0, 1, 1, kStyleDefault},
    {kIgnore, K::kButton, "&Ignorieren", 0, 1},
    {kAbort, K::kButton, "&Abbrechen", 0, 2},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog19CopyError{copy_error_ids::kDialog, "Fehler beim Kopieren", kGroups, 0,
                                        "Install Dialog19CopyError"};
