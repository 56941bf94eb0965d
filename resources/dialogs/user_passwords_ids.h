#pragma once

// Dialog 16, "Benutzer Passwörter" (user_passwords_template.cpp,
// USERPWDDLGPROC).
namespace user_passwords_ids {

inline constexpr int kDialog = 16;

inline constexpr int kDes1 = 277;     // at most 8 characters
inline constexpr int kDes2 = 278;     // at most 16
inline constexpr int kDes3 = 279;     // at most 24
inline constexpr int kHexDes1 = 230;  // the hex pad for 277, 278, 279
inline constexpr int kHexDes2 = 231;
inline constexpr int kHexDes3 = 232;
inline constexpr int kOk = 1;
inline constexpr int kSave = 227;  // "&Save & ask the old password to save"
inline constexpr int kView = 228;  // "&Ansicht"
inline constexpr int kCancel = 2;

inline constexpr int kControls[] = {kDes1,    kDes2, kDes3, kHexDes1, kHexDes2,
                                    kHexDes3, kOk,   kSave, kView,    kCancel};

}  // namespace user_passwords_ids
