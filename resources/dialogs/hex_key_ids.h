#pragma once

// Dialog 22, "Hexadezimal Passwort", the hex pad (hex_key_template.cpp,
// HEXKEYDLGPROC).
namespace hex_key_ids {

inline constexpr int kDialog = 22;

// "&0" to "&9" and "&A" to "&F": digit d is kDigit0 + d.
inline constexpr int kDigit0 = 100;
inline constexpr int kDigitCount = 16;
inline constexpr int kDelete = 116;  // "E&ntf": the last byte
inline constexpr int kClear = 117;   // "C&lear": all
inline constexpr int kCount = 291;   // "Bytes gelesen:"
inline constexpr int kRow0 = 288;    // bytes 0 to 7
inline constexpr int kRow1 = 289;    // bytes 8 to 15
inline constexpr int kRow2 = 290;    // bytes 16 to 23
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;  // "Abbruch"
inline constexpr int kHelp = 998;

inline constexpr int kControls[] = {
    kDigit0,      kDigit0 + 1,  kDigit0 + 2, kDigit0 + 3,  kDigit0 + 4,  kDigit0 + 5,  kDigit0 + 6,
    kDigit0 + 7,  kDigit0 + 8,  kDigit0 + 9, kDigit0 + 10, kDigit0 + 11, kDigit0 + 12, kDigit0 + 13,
    kDigit0 + 14, kDigit0 + 15, kDelete,     kClear,       kCount,       kRow0,        kRow1,
    kRow2,        kOk,          kCancel,     kHelp,
};

}  // namespace hex_key_ids
