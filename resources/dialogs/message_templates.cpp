/*
 * Describes three message boxes of one shape: a picture in column 0 and a centred text in column
 * 1, with a row of buttons below. They differ in picture, ids and the answers offered. The ids are
 * written as plain numbers, so they must be kept in step with the headers that name them,
 * information_ids.h and question_ids.h.
 */
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;

constexpr ControlTemplate kInfoBody[] = {
    {904, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kInformation},
    {256, K::kLabel, "", 0, 1, 1, 1, kStyleCentered},
};
// 1 is the system's number for OK, as 6 and 7 below are its numbers for Yes and No.
constexpr ControlTemplate kInfoButtons[] = {
    {1, K::kButton, "OK", 0, 1, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kInfoGroups[] = {
    {"", 0, 0, 1, 1, kInfoBody},
    {"", 1, 0, 1, 1, kInfoButtons, GroupLayout::kButtonRow},
};

constexpr ControlTemplate kWarningBody[] = {
    {901, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kWarning},
    {255, K::kLabel, "", 0, 1, 1, 1, kStyleCentered},
};
// A warning and a question guard what cannot be undone: Enter answers
// "&Nein".
constexpr ControlTemplate kWarningButtons[] = {
    {6, K::kButton, "&Ja", 0, 1},
    {7, K::kButton, "&Nein", 0, 2, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kWarningGroups[] = {
    {"", 0, 0, 1, 1, kWarningBody},
    {"", 1, 0, 1, 1, kWarningButtons, GroupLayout::kButtonRow},
};

constexpr ControlTemplate kQuestionBody[] = {
    {902, K::kPicture, "", 0, 0, 1, 1, kStyleNone, 0, PictureKind::kQuestion},
    {275, K::kLabel, "", 0, 1, 1, 1, kStyleCentered},
};
// Beside Yes and No stands a third answer, 224, which has no standard number. The default style
// must stay on one button of the row, here 7.
constexpr ControlTemplate kQuestionButtons[] = {
    {6, K::kButton, "&Ja", 0, 1},
    {224, K::kButton, "&Alle", 0, 2},
    {7, K::kButton, "&Nein", 0, 3, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kQuestionGroups[] = {
    {"", 0, 0, 1, 1, kQuestionBody},
    {"", 1, 0, 1, 1, kQuestionButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog5Information{5, "Information", kInfoGroups};
const DialogTemplate kDialog4Warning{4, "Warnung", kWarningGroups};
const DialogTemplate kDialog11Question{11, "", kQuestionGroups};
