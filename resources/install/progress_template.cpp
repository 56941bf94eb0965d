#include "resources/install/install_templates.h"
#include "resources/install/progress_ids.h"

namespace {

using K = ControlKind;
using namespace progress_ids;

constexpr ControlTemplate kBody[] = {
    {kLine1, K::kLabel, "", 0, 0, 1, 1, kStyleEllipsis},
    {kLine2, K::kLabel, "", 1, 0, 1, 1, kStyleEllipsis},
    {kLine3, K::kLabel, "", 2, 0, 1, 1, kStyleEllipsis},
    {kLine4, K::kLabel, "", 3, 0, 1, 1, kStyleEllipsis},
    {kBar, K::kCustom, "", 4, 0, 1, 1, kStyleNone, 0, PictureKind::kInformation, kProgressBarClass,
     0, "Fortschritt"},
    {-1, K::kLabel, "Betätigen Sie F3 zum Beenden der Installation", 5, 0, 1, 1, kStyleCentered},
};
// The button has no kStyleDefault, so the template does not make Enter cancel a running
// installation.
constexpr ControlTemplate kButtons[] = {
    {kCancel, K::kButton, "Abbrechen", 0, 0},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog400Progress{progress_ids::kDialog, "Fenster.Titel", kGroups, 0,
                                        "Install Dialog400Progress"};
