#pragma once
#include "platform/ui/dialog_template.h"

// The dialog templates of KVX32, by dialog number. Each dialog's ids stand in
// its own header beside its template (main_ids.h beside main_template.cpp).
extern const DialogTemplate kDialog1Main;         // the main dialog
extern const DialogTemplate kDialog3About;        // the about box
extern const DialogTemplate kDialog4Warning;      // "Warnung"
extern const DialogTemplate kDialog7Status;       // "Status Information"
extern const DialogTemplate kDialog5Information;  // "Information"
extern const DialogTemplate kDialog8Setup;        // "Setup"
extern const DialogTemplate kDialog9Selection;    // "Dateien auswählen"
// "Datei Information"
extern const DialogTemplate kDialog10FileInformation;
extern const DialogTemplate kDialog11Question;         // yes / all / no question
extern const DialogTemplate kDialog12OutputDirectory;  // "Ausgabe Verzeichnis bestimmen"
extern const DialogTemplate kDialog15EncryptList;      // "Dateien chiffrieren"
extern const DialogTemplate kDialog14WipeList;         // "Dateien vernichten (Wipe)"
extern const DialogTemplate kDialog13DecryptList;      // "Dateien dechiffrieren"
extern const DialogTemplate kDialog23Criteria;         // "Experten Einstellungen"

// The password dialogs and the screen lock.
extern const DialogTemplate kDialog2EncryptPassword;         // "Passwort für die Chiffrierung"
extern const DialogTemplate kDialog19DecryptPassword;        // the same for decryption, plain
extern const DialogTemplate kDialog21DecryptPasswordMasked;  // and masked
extern const DialogTemplate kDialog22HexKey;                 // "Hexadezimal Passwort"
extern const DialogTemplate kDialog16UserPasswords;          // "Benutzer Passwörter"
extern const DialogTemplate kDialog18LockScreen;             // the screen lock

// The control class of the screen lock's panning view.
inline constexpr const char* kScreenViewClassName = "KvxScreenView";
