#include "resources/dialogs/question_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace question_ids;

constexpr ControlTemplate kBody[] = {
    {kPicture, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kQuestion},
    {kText, K::kLabel, "", 0, 1, 1, 1, kStyleCentered},
};
// A question guards what cannot be undone: Enter answers "&Nein".
constexpr ControlTemplate kButtons[] = {
    {kYes, K::kButton, "&Ja", 0, 1},
    {kAll, K::kButton, "&Alle", 0, 2},
    {kNo, K::kButton, "&Nein", 0, 3, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog11Question{question_ids::kDialog, "Frage", kGroups, 0,
                                       "KVX32 Dialog11Question"};
