#pragma once
#include "resources/menus/command_ids.h"

// Dialog 1, the main dialog (main_template.cpp, MAINDLGPROC).
namespace main_ids {

inline constexpr int kDialog = 1;

// Names, directory and lists.
inline constexpr int kInputField = 240;
inline constexpr int kOutputField = 241;
inline constexpr int kPathField = 242;
inline constexpr int kFileList = 310;
inline constexpr int kDirList = 311;
// The buttons, numbered as the menu items they share.
inline constexpr int kSelectFiles = command_ids::kSelectFiles;
inline constexpr int kEncrypt = command_ids::kEncrypt;
inline constexpr int kDecrypt = command_ids::kDecrypt;
inline constexpr int kWipe = command_ids::kWipe;
inline constexpr int kSetup = command_ids::kSetup;
inline constexpr int kExit = command_ids::kExit;
// "Eingabe Status", set by the program only.
inline constexpr int kOriginal = 377;
inline constexpr int kEncrypted = 378;
inline constexpr int kSelection = 379;
// "Eingabe Datei Info"
inline constexpr int kSizeField = 243;
inline constexpr int kDateField = 244;
// "Algorithmus"
inline constexpr int kDes1 = 373;
inline constexpr int kDes2 = 374;
inline constexpr int kDes3 = 375;
inline constexpr int kXor = 376;
// "Ausgabe Format"
inline constexpr int kFormatArchive = 402;
inline constexpr int kFormatExe = 401;
// The hint line.
inline constexpr int kHintLine = 245;

// Every control id above: each must stand in the template once.
inline constexpr int kControls[] = {
    kInputField, kOutputField, kPathField,     kFileList,  kDirList,  kSelectFiles,
    kEncrypt,    kDecrypt,     kWipe,          kSetup,     kExit,     kOriginal,
    kEncrypted,  kSelection,   kSizeField,     kDateField, kDes1,     kDes2,
    kDes3,       kXor,         kFormatArchive, kFormatExe, kHintLine,
};

}  // namespace main_ids
