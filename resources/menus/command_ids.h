#pragma once

// Commands of the main window: its menu, its accelerator and the commands
// the program sends to the main dialog itself. The main dialog's buttons
// carry the numbers of the menu items they share (resources/dialogs/main_ids.h).
namespace command_ids {

// Menu "&Datei"
inline constexpr int kSelectFiles = 207;
inline constexpr int kExit = 214;
// Menu "&Bearbeiten"
inline constexpr int kEncrypt = 201;
inline constexpr int kDecrypt = 200;
inline constexpr int kWipe = 204;
// Menu "&Optionen"
inline constexpr int kSetup = 202;
inline constexpr int kUserPasswords = 59;
inline constexpr int kScreenLock = 63;
// Menu "F1=&Hilfe"
inline constexpr int kHelpContents = 998;
inline constexpr int kHelpSelect = 58;
inline constexpr int kHelpEncrypt = 52;
inline constexpr int kHelpDecrypt = 53;
inline constexpr int kHelpWipe = 54;
inline constexpr int kHelpOnHelp = 56;
inline constexpr int kAbout = 57;
// The accelerator's F1.
inline constexpr int kHelpMain = 900;

// Sent by the program: Enter (navigate), the file named on the command line,
// loading the passwords at start, showing the current method.
inline constexpr int kNavigate = 1;
inline constexpr int kCommandLine = 333;
inline constexpr int kLoadPasswords = 340;
inline constexpr int kCheckMethod = 341;

}  // namespace command_ids
