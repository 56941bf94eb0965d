#pragma once

// The DOS error numbers the copy engine reports.
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosWriteFault = 29;
inline constexpr int kDosGeneralFailure = 31;

// The DOS number of a failure to create a directory or write a file.
int DosErrorFromErrno(int error);
