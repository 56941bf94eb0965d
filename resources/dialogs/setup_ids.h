#pragma once

// Dialog 8, "Setup" (setup_template.cpp, SETUPDLGPROC).
namespace setup_ids {

inline constexpr int kDialog = 8;

// Check boxes, each for one flag of the settings.
inline constexpr int kLastDirectory = 404;       // SWD
inline constexpr int kDeleteOnly = 389;          // DNW
inline constexpr int kRemoveEmpty = 387;         // RED
inline constexpr int kCreateDirectories = 385;   // CDR
inline constexpr int kEncryptWithoutList = 391;  // NDC
inline constexpr int kWipeWithoutList = 392;     // NDW
inline constexpr int kMultitasking = 393;        // IMR
inline constexpr int kMaskedPassword = 397;      // HPW
inline constexpr int kWipeAfterEncrypt = 398;    // WAC
inline constexpr int kAppendExtension = 388;     // HVE
inline constexpr int kAskWipe = 390;             // PBW
inline constexpr int kAskOverwrite = 380;        // PBO
// "Default Ausgabeformat:" (SFX)
inline constexpr int kFormatExe = 401;
inline constexpr int kFormatArchive = 402;
// The default archive extension (DAE).
inline constexpr int kExtension = 276;
// "Default Algorithmus:" (DEA 0 to 3)
inline constexpr int kXor = 376;
inline constexpr int kDes1 = 373;
inline constexpr int kDes2 = 374;
inline constexpr int kDes3 = 375;
// Buttons.
inline constexpr int kOk = 1;
inline constexpr int kSave = 206;
inline constexpr int kDefaults = 226;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 998;

inline constexpr int kControls[] = {
    kLastDirectory,
    kDeleteOnly,
    kRemoveEmpty,
    kCreateDirectories,
    kEncryptWithoutList,
    kWipeWithoutList,
    kMultitasking,
    kMaskedPassword,
    kWipeAfterEncrypt,
    kAppendExtension,
    kAskWipe,
    kAskOverwrite,
    kFormatExe,
    kFormatArchive,
    kExtension,
    kXor,
    kDes1,
    kDes2,
    kDes3,
    kOk,
    kSave,
    kDefaults,
    kCancel,
    kHelp,
};

// Characters the extension field takes.
inline constexpr int kExtensionLength = 3;

}  // namespace setup_ids
