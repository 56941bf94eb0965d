#include "resources/install/disk_prompt_ids.h"
#include "resources/install/install_templates.h"

namespace {

using K = ControlKind;
using namespace disk_prompt_ids;

constexpr ControlTemplate kBody[] = {
    {kIcon, K::kCustom, "", 0, 0, 3, 1, kStyleNone, 0, PictureKind::kInformation, kDiskIconClass},
    {kNeeds, K::kLabel, "Die Installation benötigt folgende Diskette", 0, 1},
    {kLabel, K::kLabel, "", 1, 1, 1, 1, kStyleFrame},
    {kPath, K::kEdit, "", 2, 1, 1, 1, kStyleNone, 0, {}, nullptr, 0, "Pfad der Diskette"},
};
constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kCancel, K::kButton, "Abbrechen", 0, 1},
};
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kBody},
    {"", 1, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog16DiskPrompt{disk_prompt_ids::kDialog, "Fenster.Titel", kGroups, 0,
                                         "Install Dialog16DiskPrompt"};
