#pragma once

// Contexts of the help files (KVX32G.HLP, KVX32E.HLP in English): each is the
// anchor of a topic, the same in both. A dialog's own context is added here
// with the dialog.
namespace help_contexts {

inline constexpr int kSelectFiles = 107;  // "Dateien auswählen"
inline constexpr int kEncrypt = 108;
inline constexpr int kDecrypt = 109;
inline constexpr int kWipe = 110;
inline constexpr int kSetup = 116;              // the setup dialog
inline constexpr int kMainDialog = 120;         // F1 in the main window
inline constexpr int kSelectionCriteria = 144;  // "Experten Einstellungen"
inline constexpr int kEncryptPassword = 117;    // dialog 2
inline constexpr int kDecryptPassword = 142;    // dialogs 19 and 21
inline constexpr int kHexKey = 140;             // dialog 22
inline constexpr int kUserPasswords = 135;      // dialog 16

}  // namespace help_contexts
