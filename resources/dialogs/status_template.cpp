#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace status_ids;

// Texts and figures share the frame; figures are also right-aligned, so their last digits keep
// their place as the number grows or shrinks.
constexpr unsigned kValue = kStyleFrame;
constexpr unsigned kNumber = kStyleFrame | kStyleRight;
constexpr int kNameDigits = 40;
// The current file: 33 characters of a wipe, wide capitals included.
constexpr int kFileDigits = 50;
// Shared by the figures of both columns, which keeps the total and file fields equally wide.
constexpr int kDigits = 12;

constexpr ControlTemplate kFileBlock[] = {
    {kPictureLeft, K::kPicture, "", 0, 0, 4, 1, kStyleNone, 0, {}, nullptr, 0, kWorkingLeftName},
    {-1, K::kLabel, "Status:", 0, 1},
    {kPhase, K::kLabel, "", 0, 2, 1, 1, kValue, 0, {}, nullptr, kNameDigits},
    {-1, K::kLabel, "Aktuelle Datei:", 1, 1},
    {kCurrentFile, K::kLabel, "", 1, 2, 1, 1, kValue | kStyleEllipsis, 0, {}, nullptr, kFileDigits},
    {-1, K::kLabel, "Archivdatei:", 2, 1},
    {kArchive, K::kLabel, "", 2, 2, 1, 1, kValue | kStyleEllipsis, 0, {}, nullptr, kNameDigits},
    {-1, K::kLabel, "Zu bearbeitende Dateien:", 3, 1},
    {kFilesLeft, K::kLabel, "", 3, 2, 1, 1, kNumber, 0, {}, nullptr, 6},
    {kPictureRight, K::kPicture, "", 0, 3, 4, 1, kStyleNone, 0, {}, nullptr, 0, kWorkingRightName},
};
// A table with the row titles in column 0, the total in column 1, the current file in column 2 and
// the unit in column 3. The heads therefore start at column 1. Bytes left exists as a total only,
// so column 2 of that row stays empty.
constexpr ControlTemplate kFigures[] = {
    {-1, K::kLabel, "Gesamt", 0, 1},
    {-1, K::kLabel, "Datei", 0, 2},
    {-1, K::kLabel, "Zu bearbeiten:", 1, 0},
    {kBytesLeft, K::kLabel, "", 1, 1, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {-1, K::kLabel, "Byte", 1, 3},
    {-1, K::kLabel, "Bytes verarbeitet:", 2, 0},
    {kDoneTotal, K::kLabel, "", 2, 1, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {kDoneFile, K::kLabel, "", 2, 2, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {-1, K::kLabel, "Prozent:", 3, 0},
    {kPercentTotal, K::kLabel, "", 3, 1, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {kPercentFile, K::kLabel, "", 3, 2, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {-1, K::kLabel, "Zeit vergangen:", 4, 0},
    {kElapsedTotal, K::kLabel, "", 4, 1, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {kElapsedFile, K::kLabel, "", 4, 2, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {-1, K::kLabel, "sec", 4, 3},
    {-1, K::kLabel, "Zeit verbleibend:", 5, 0},
    {kLeftTotal, K::kLabel, "", 5, 1, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {kLeftFile, K::kLabel, "", 5, 2, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {-1, K::kLabel, "sec", 5, 3},
    {-1, K::kLabel, "Durchsatz:", 6, 0},
    {kRateTotal, K::kLabel, "", 6, 1, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {kRateFile, K::kLabel, "", 6, 2, 1, 1, kNumber, 0, {}, nullptr, kDigits},
    {-1, K::kLabel, "Bytes/s", 6, 3},
};
// Custom controls are found by their class name, so "ZRKGauge" must match the name the gauge class
// is registered under. The file's gauge stands above the total here, while the figures above put
// the total first.
constexpr ControlTemplate kGauges[] = {
    {-1, K::kLabel, "Datei:", 0, 0},
    {kGaugeFile, K::kCustom, "STATUS1", 0, 1, 1, 1, kStyleNone, 0, {}, "ZRKGauge"},
    {-1, K::kLabel, "Gesamt:", 1, 0},
    {kGaugeTotal, K::kCustom, "STATUS2", 1, 1, 1, 1, kStyleNone, 0, {}, "ZRKGauge"},
};
// The four methods form one group and are indicators: they show which method is running and are
// not there to be chosen. Their ids are again out of table order, with 376 first.
constexpr ControlTemplate kMethods[] = {
    {kXor, K::kRadio, "XOR", 0, 0, 1, 1, kStyleIndicator | kStyleGroupStart},
    {kDes1, K::kRadio, "DES I", 0, 1, 1, 1, kStyleIndicator},
    {kDes2, K::kRadio, "DES II", 0, 2, 1, 1, kStyleIndicator},
    {kDes3, K::kRadio, "DES III", 0, 3, 1, 1, kStyleIndicator},
};
// Close and Cancel share one place: Cancel covers Close while the operation
// runs and is removed when it ends.
constexpr ControlTemplate kButtons[] = {
    {kClose, K::kButton, "OK", 0, 0, 1, 1, kStyleDisabled | kStyleDefault},
    {kCancel, K::kButton, "Abbrechen", 0, 0},
};
// A single column, so a group's first number is its place from the top. The methods use the button
// row layout to stand side by side.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kFileBlock},
    {"", 1, 0, 1, 1, kFigures},
    {"", 2, 0, 1, 1, kGauges},
    {"", 3, 0, 1, 1, kMethods, GroupLayout::kButtonRow},
    {"", 4, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog7Status{status_ids::kDialog, "Status Information", kGroups, 0,
                                    "KVX32 Dialog7Status"};
