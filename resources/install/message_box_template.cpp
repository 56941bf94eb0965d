#include "resources/install/install_templates.h"
#include "resources/install/message_box_ids.h"

namespace {

using K = ControlKind;
using namespace message_box_ids;

// Used by both the warning and the quit question, so a change here shows in both boxes.
constexpr ControlTemplate kWarningBody[] = {
    {kPicture, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kWarning},
    {kText, K::kLabel, "", 0, 1, 1, 1, kStyleWrap},
};
constexpr ControlTemplate kInformationBody[] = {
    {kPicture, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kInformation},
    {kText, K::kLabel, "", 0, 1, 1, 1, kStyleWrap},
};
constexpr ControlTemplate kOkButton[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
};
// The quit question guards an unfinished installation: Enter answers "&Nein".
constexpr ControlTemplate kYesNoButtons[] = {
    {kYes, K::kButton, "&Ja", 0, 0},
    {kNo, K::kButton, "&Nein", 0, 1, 1, 1, kStyleDefault},
};
// The warning and the information box share kOkButton and differ in their picture; the warning and
// the question share the body and differ in their buttons.
constexpr GroupTemplate kWarningGroups[] = {
    {"", 0, 0, 1, 1, kWarningBody},
    {"", 1, 0, 1, 1, kOkButton, GroupLayout::kButtonRow},
};
constexpr GroupTemplate kQuestionGroups[] = {
    {"", 0, 0, 1, 1, kWarningBody},
    {"", 1, 0, 1, 1, kYesNoButtons, GroupLayout::kButtonRow},
};
constexpr GroupTemplate kInformationGroups[] = {
    {"", 0, 0, 1, 1, kInformationBody},
    {"", 1, 0, 1, 1, kOkButton, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kMessageBoxWarning{message_box_ids::kWarningDialog, "", kWarningGroups, 0,
                                        "Install MessageBoxWarning"};
const DialogTemplate kMessageBoxQuestion{message_box_ids::kQuestionDialog, "", kQuestionGroups, 0,
                                         "Install MessageBoxQuestion"};
const DialogTemplate kMessageBoxInformation{message_box_ids::kInformationDialog, "",
                                            kInformationGroups, 0, "Install MessageBoxInformation"};
