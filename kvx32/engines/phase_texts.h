#pragma once
#include <string_view>

// The phases the engines show in the status window, one text each.
inline constexpr std::string_view kPhaseEncrypt = "Chiffrieren";
inline constexpr std::string_view kPhaseDecrypt = "Dechiffrieren";
inline constexpr std::string_view kPhaseMerge = "Mischen";
inline constexpr std::string_view kPhaseCopy = "Kopieren";
inline constexpr std::string_view kPhaseStub = "Schreiben von SFX Header";
inline constexpr std::string_view kPhaseWipe = "Vernichten";
inline constexpr std::string_view kPhaseDeleteOnly = "einfaches Löschen";
inline constexpr std::string_view kPhaseRemoveDirectories = "Leere Verzeichnisse werden entfernt";
