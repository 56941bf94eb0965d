#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace information_ids;

constexpr ControlTemplate kBody[] = {
    {kPicture, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kInformation},
    {kText, K::kLabel, "", 0, 1, 1, 1, kStyleCentered},
};
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 1, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog5Information{information_ids::kDialog, "Information", kGroups, 0,
                                         "KVX32 Dialog5Information"};
