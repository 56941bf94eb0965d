#pragma once

// Dialog 10, "Datei Information" (file_info_template.cpp, DATEIINFODLGPROC).
namespace file_info_ids {

inline constexpr int kDialog = 10;

inline constexpr int kPath = 240;
inline constexpr int kSize = 243;
inline constexpr int kDate = 244;
// Attribute boxes, display only.
inline constexpr int kArchive = 381;
inline constexpr int kSystem = 382;
inline constexpr int kHidden = 383;
inline constexpr int kReadOnly = 384;
// The method of an encrypted file, display only.
inline constexpr int kDes1 = 373;
inline constexpr int kDes2 = 374;
inline constexpr int kDes3 = 375;
inline constexpr int kXor = 376;
inline constexpr int kDescription = 245;
inline constexpr int kOk = 1;

inline constexpr int kControls[] = {
    kPath, kSize, kDate, kArchive, kSystem,      kHidden, kReadOnly,
    kDes1, kDes2, kDes3, kXor,     kDescription, kOk,
};

// Characters the path is shortened to.
inline constexpr int kPathWidth = 45;

}  // namespace file_info_ids
