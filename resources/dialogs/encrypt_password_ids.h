#pragma once

// Dialog 2, "Passwort für die Chiffrierung" (encrypt_password_template.cpp,
// ENCRYPTPWDDLGPROC).
namespace encrypt_password_ids {

inline constexpr int kDialog = 2;

inline constexpr int kPassword = 246;      // masked
inline constexpr int kConfirmation = 247;  // masked
inline constexpr int kAuto = 248;          // disabled: a generated key
// The method; the same ids as in the main dialog.
inline constexpr int kXor = 376;
inline constexpr int kDes1 = 373;
inline constexpr int kDes2 = 374;
inline constexpr int kDes3 = 375;
inline constexpr int kOk = 1;
inline constexpr int kDefault = 226;
inline constexpr int kHex = 229;
inline constexpr int kMakeKey = 205;
inline constexpr int kCancel = 2;

inline constexpr int kControls[] = {kPassword, kConfirmation, kAuto,    kXor, kDes1,    kDes2,
                                    kDes3,     kOk,           kDefault, kHex, kMakeKey, kCancel};

}  // namespace encrypt_password_ids
