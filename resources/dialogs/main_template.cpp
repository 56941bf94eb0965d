#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;
using namespace main_ids;

// Names of input and output, the current directory and its two lists. The
// directory list comes in its own order: parent, subdirectories, drives.
constexpr ControlTemplate kFiles[] = {
    {-1, K::kLabel, "Eingabe Datei :", 0, 0},
    {kInputField, K::kEdit, "", 0, 1, 1, 2, kStyleReadOnly},
    {-1, K::kLabel, "Ausgabe Datei :", 1, 0},
    {kOutputField, K::kEdit, "", 1, 1, 1, 2, kStyleNone, 12},
    {-1, K::kLabel, "Dateien in:", 2, 0},
    {kPathField, K::kLabel, "", 2, 1, 1, 2, kStyleEllipsis},
    {kFileList, K::kList, "", 3, 0, 1, 2, kStyleSorted},
    // Above it stands the path value, no static text.
    {kDirList, K::kList, "", 3, 2, 1, 1, kStyleNone, 0, {}, nullptr, 0, "Verzeichnisse"},
};

// One column of six buttons, rows 0 to 5. Their ids are the menu commands' numbers, so a button
// and its menu item arrive under the same id.
constexpr ControlTemplate kButtons[] = {
    {kSelectFiles, K::kButton, "&Select Files", 0, 0},
    {kEncrypt, K::kButton, "&Encrypt", 1, 0},
    {kDecrypt, K::kButton, "De&Crypt", 2, 0},
    {kWipe, K::kButton, "&Wipe", 3, 0},
    {kSetup, K::kButton, "Set&up", 4, 0},
    {kExit, K::kButton, "E&xit", 5, 0},
};

// kSelection starts a group of its own, so it is not an alternative to the two entries above it.
constexpr ControlTemplate kInputStatus[] = {
    // Set by the program only.
    {kOriginal, K::kRadio, "Original", 0, 0, 1, 1, kStyleGroupStart | kStyleIndicator},
    {kEncrypted, K::kRadio, "Chiffriert", 1, 0, 1, 1, kStyleIndicator},
    {kSelection, K::kRadio, "Auswahl", 2, 0, 1, 1, kStyleGroupStart | kStyleIndicator},
};

constexpr ControlTemplate kInputInfo[] = {
    {-1, K::kLabel, "Größe:", 0, 0},
    // Room for 13 digits (up to 9 999 999 999 999 bytes) and for every date.
    {kSizeField, K::kLabel, "", 0, 1, 1, 1, kStyleFrame, 0, PictureKind::kInformation, nullptr, 13},
    {-1, K::kLabel, "Datum:", 1, 0},
    {kDateField, K::kLabel, "", 1, 1, 1, 1, kStyleFrame, 0, PictureKind::kInformation, nullptr, 13},
};

// The group start on kDes1 alone keeps the four methods one choice, although XOR stands in a
// second column.
constexpr ControlTemplate kMethod[] = {
    {kDes1, K::kRadio, "DES", 0, 0, 1, 1, kStyleGroupStart},
    {kDes2, K::kRadio, "DES II", 1, 0},
    {kDes3, K::kRadio, "DES III", 2, 0},
    {kXor, K::kRadio, "XOR", 0, 1},
};

constexpr ControlTemplate kFormat[] = {
    {kFormatArchive, K::kRadio, "KRYVOX", 0, 0, 1, 1, kStyleGroupStart},
    {kFormatExe, K::kRadio, "EXE ", 1, 0},
};

constexpr ControlTemplate kHint[] = {
    {kHintLine, K::kLabel, "", 0, 0, 1, 1, kStyleFrame | kStyleEllipsis},
};

// The grid is four columns wide: row 0 is filled by 3 + 1, row 1 by four single groups and row 2
// by the hint line with a span of 4. A group added to row 1 would need the spans of the other rows
// widened too.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 3, kFiles},
    {"", 0, 3, 1, 1, kButtons},
    {"Eingabe Status", 1, 0, 1, 1, kInputStatus},
    {"Eingabe Datei Info", 1, 1, 1, 1, kInputInfo},
    {"Algorithmus", 1, 2, 1, 1, kMethod},
    {"Ausgabe Format", 1, 3, 1, 1, kFormat},
    {"", 2, 0, 1, 4, kHint},
};

}  // namespace

const DialogTemplate kDialog1Main{main_ids::kDialog, "", kGroups, 0, "KVX32 Dialog1Main"};
