#pragma once
#include <optional>
#include <string_view>

// The installer's string table, UTF-8, in the user's language
// (text_translation.h; German, the table's own, without a translation).
// Nothing for a number it does not hold. The names of INF sections and
// settings it holds are looked up, not shown, and stay as they are.
std::optional<std::string_view> LoadInstallString(int id);
// Whether the number names such a section or setting.
bool IsInstallFileKey(int id);

// The context the table's texts are translated in.
inline constexpr std::string_view kInstallStringContext = "Install strings";

// Texts by number, as the installer uses them.
namespace install_strings {
inline constexpr int kCopying = 317;         // "Kopieren von  %s"
inline constexpr int kCopyingFiles = 319;    // progress line 1 while copying
inline constexpr int kDisksSection = 329;    // "Disketten"
inline constexpr int kInstallSection = 332;  // "Install"
inline constexpr int kGroupSection = 354;    // "Gruppe"
inline constexpr int kDiskFull = 359;        // added to a write fault
inline constexpr int kInfNotFound = 372;
inline constexpr int kInfNotLoaded = 393;
inline constexpr int kCreatingGroup = 431;
inline constexpr int kQuitQuestion = 432;
inline constexpr int kInstallError = 433;  // caption of the quit question and warnings
inline constexpr int kSpaceSetting = 434;  // "Platz.min"
inline constexpr int kNotEnoughSpace = 435;
inline constexpr int kInfName = 436;           // "KVX32G.INF"
inline constexpr int kDefaultDirectory = 437;  // "Daten.Dir"
inline constexpr int kComplete = 438;
inline constexpr int kNoDestination = 439;   // the destination cannot be made
inline constexpr int kLeftOut = 440;         // heads the list of files ignored after errors
inline constexpr int kMenuLeftOut = 441;     // heads the list of menu entries left out
inline constexpr int kDosErrorBase = 20000;  // 20000 + code: the text of DOS error code
inline constexpr int kNetworkError = 20032;  // the text of codes above 32
}  // namespace install_strings

// The group every item is added to, whatever the INF names.
inline constexpr std::string_view kProgramGroupName = "Kryvox für Windows 3.2";
