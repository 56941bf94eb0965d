#pragma once

// Dialogs 19 (the password shown) and 21 (masked), "Passwort für die
// Dechiffrierung" (decrypt_password_template.cpp, DECRYPTPWDDLGPROC and
// DECRYPT1PWDDLGPROC). Both have the same controls.
namespace decrypt_password_ids {

inline constexpr int kDialogPlain = 19;
inline constexpr int kDialogMasked = 21;

inline constexpr int kPassword = 246;
// The method, shown only; the same ids as in the main dialog.
inline constexpr int kXor = 376;
inline constexpr int kDes1 = 373;
inline constexpr int kDes2 = 374;
inline constexpr int kDes3 = 375;
inline constexpr int kOk = 1;
inline constexpr int kHex = 229;
inline constexpr int kCancel = 2;

inline constexpr int kControls[] = {kPassword, kXor, kDes1, kDes2, kDes3, kOk, kHex, kCancel};

}  // namespace decrypt_password_ids
