#include "resources/dialogs/setup_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace {

using K = ControlKind;
using namespace setup_ids;

// One name for the style of the check boxes, which is the same flag the radio buttons below carry.
constexpr unsigned kBox = kStyleAutoRadio;

// Nine options, one to a row. The letters marked with & differ within this table (w, n, L, B, A,
// e, M, P, u), so a new option needs one that is still free.
constexpr ControlTemplate kOptions[] = {
    {kLastDirectory, K::kCheck, "Automatisch ins letzte Arbeitsverzeichnis &wechseln", 0, 0, 1, 1,
     kBox},
    {kDeleteOnly, K::kCheck, "Dateien &nur löschen anstatt vernichten (Wipe)", 1, 0, 1, 1, kBox},
    {kRemoveEmpty, K::kCheck, "&Leere Verzeichnisse entfernen bei Vernichten (Wipe)", 2, 0, 1, 1,
     kBox},
    {kCreateDirectories, K::kCheck, "&Benötigte Verzeichnisse bei Dechiffrierung anlegen", 3, 0, 1,
     1, kBox},
    {kEncryptWithoutList, K::kCheck, "&Alle selektierten Dateien ohne weitere Abfrage chiffrieren",
     4, 0, 1, 1, kBox},
    {kWipeWithoutList, K::kCheck, "All&e selektierten Dateien ohne weitere Abfrage vernichten", 5,
     0, 1, 1, kBox},
    {kMultitasking, K::kCheck, "Erhöhtes &Multitasking aktivieren", 6, 0, 1, 1, kBox},
    {kMaskedPassword, K::kCheck, "&Passwort für Dechiffrierung verschlüsselt darstellen", 7, 0, 1,
     1, kBox},
    {kWipeAfterEncrypt, K::kCheck, "A&usgewählte Dateien nach Chiffrierung sofort entfernen", 8, 0,
     1, 1, kBox},
};

constexpr ControlTemplate kAskBefore[] = {
    {kAskWipe, K::kCheck, "&Vernichten (Wipe) ", 0, 0, 1, 1, kBox},
    {kAskOverwrite, K::kCheck, "Übers&chreiben", 1, 0, 1, 1, kBox},
};

constexpr ControlTemplate kFormat[] = {
    {kFormatExe, K::kRadio, "E&XE", 0, 0, 1, 1, kStyleAutoRadio | kStyleGroupStart},
    {kFormatArchive, K::kRadio, "KRY&VOX", 1, 0, 1, 1, kStyleAutoRadio},
};

// Two rows of two, still one choice because only the first entry starts a group. The ids do not
// follow the table order: XOR comes first but is 376, while the DES entries are 373 to 375, so a
// position cannot be had by subtracting the first entry's id.
constexpr ControlTemplate kMethod[] = {
    {kXor, K::kRadio, "XOR", 0, 0, 1, 1, kStyleAutoRadio | kStyleGroupStart},
    {kDes1, K::kRadio, "DES I", 0, 1, 1, 1, kStyleAutoRadio},
    {kDes2, K::kRadio, "DES II", 1, 0, 1, 1, kStyleAutoRadio},
    {kDes3, K::kRadio, "DES III", 1, 1, 1, 1, kStyleAutoRadio},
};

constexpr ControlTemplate kExtensionRow[] = {
    {kAppendExtension, K::kCheck, "Kryvox Ex&tension", 0, 0, 1, 1, kBox},
    {kExtension, K::kEdit, "", 0, 1, 1, 1, kStyleNone, kExtensionLength, PictureKind::kInformation,
     nullptr, 6, "Extension der Archive"},
};

constexpr ControlTemplate kButtons[] = {
    {kOk, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {kSave, K::kButton, "&Save", 0, 1},
    {kDefaults, K::kButton, "&Defaults", 0, 2},
    {kCancel, K::kButton, "Cancel", 0, 3},
    {kHelp, K::kButton, "&Help", 0, 4},
};

// Three columns: the groups of row 1 take one each, the other rows span all three. The extension
// row uses the button row layout too, although it holds a check box and a field.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 3, kOptions},
    {"Fragen vor dem", 1, 0, 1, 1, kAskBefore},
    {"Default Ausgabeformat:", 1, 1, 1, 1, kFormat},
    {"Default Algorithmus:", 1, 2, 1, 1, kMethod},
    {"", 2, 0, 1, 3, kExtensionRow, GroupLayout::kButtonRow},
    {"", 3, 0, 1, 3, kButtons, GroupLayout::kButtonRow},
};

}  // namespace

const DialogTemplate kDialog8Setup{kDialog, "Setup", kGroups, help_contexts::kSetup,
                                   "KVX32 Dialog8Setup"};
