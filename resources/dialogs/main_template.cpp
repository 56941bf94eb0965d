#include "resources/dialogs/templates.h"

namespace {

using K = ControlKind;

// Names of input and output, the current directory and its two lists. The
// directory list comes in its own order: parent, subdirectories, drives.
constexpr ControlTemplate kFiles[] = {
    {-1, K::kLabel, "Eingabe Datei :", 0, 0},      {240, K::kEdit, "", 0, 1, 1, 2, kStyleReadOnly},
    {-1, K::kLabel, "Ausgabe Datei :", 1, 0},      {241, K::kEdit, "", 1, 1, 1, 2, kStyleNone, 12},
    {-1, K::kLabel, "Dateien in:", 2, 0},          {242, K::kLabel, "", 2, 1, 1, 2, kStyleEllipsis},
    {310, K::kList, "", 3, 0, 1, 2, kStyleSorted}, {311, K::kList, "", 3, 2},
};

constexpr ControlTemplate kButtons[] = {
    {207, K::kButton, "&Select Files", 0, 0}, {201, K::kButton, "&Encrypt", 1, 0},
    {200, K::kButton, "De&Crypt", 2, 0},      {204, K::kButton, "&Wipe", 3, 0},
    {202, K::kButton, "Set&up", 4, 0},        {214, K::kButton, "E&xit", 5, 0},
};

constexpr ControlTemplate kInputStatus[] = {
    // Set by the program only.
    {377, K::kRadio, "Original", 0, 0, 1, 1, kStyleGroupStart | kStyleIndicator},
    {378, K::kRadio, "Chiffriert", 1, 0, 1, 1, kStyleIndicator},
    {379, K::kRadio, "Auswahl", 2, 0, 1, 1, kStyleGroupStart | kStyleIndicator},
};

constexpr ControlTemplate kInputInfo[] = {
    {-1, K::kLabel, "Größe:", 0, 0},
    {243, K::kLabel, "", 0, 1, 1, 1, kStyleFrame},
    {-1, K::kLabel, "Datum:", 1, 0},
    {244, K::kLabel, "", 1, 1, 1, 1, kStyleFrame},
};

constexpr ControlTemplate kMethod[] = {
    {373, K::kRadio, "DES", 0, 0, 1, 1, kStyleGroupStart},
    {374, K::kRadio, "DES II", 1, 0},
    {375, K::kRadio, "DES III", 2, 0},
    {376, K::kRadio, "XOR", 0, 1},
};

constexpr ControlTemplate kFormat[] = {
    {402, K::kRadio, "KRYVOX", 0, 0, 1, 1, kStyleGroupStart},
    {401, K::kRadio, "EXE ", 1, 0},
};

constexpr ControlTemplate kHint[] = {
    {kMainHintLine, K::kLabel, "", 0, 0, 1, 1, kStyleFrame | kStyleEllipsis},
};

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

const DialogTemplate kDialog1Main{1, "", kGroups};
