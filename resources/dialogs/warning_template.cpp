#include "resources/dialogs/templates.h"
#include "resources/dialogs/warning_ids.h"

namespace {

using K = ControlKind;
using namespace warning_ids;

constexpr ControlTemplate kBody[] = {
    {kPicture, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kWarning},
    {kText, K::kLabel, "", 0, 1, 1, 1, kStyleCentered},
};
// A warning guards what cannot be undone: Enter answers "&Nein".
constexpr ControlTemplate kButtons[] = {
    {kYes, K::kButton, "&Ja", 0, 1},
    {kNo, K::kButton, "&Nein", 0, 2, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog4Warning{warning_ids::kDialog, "Warnung", kGroups, 0,
                                     "KVX32 Dialog4Warning"};
