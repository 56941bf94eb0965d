#pragma once
#include <stddef.h>

// The Linux path of a path operand as typed: "\" and "/" both separate
// directories, and a leading drive "X:" stands for that drive ("X:\dir" under
// its mount point, "X:dir" under its current directory). A letter that names
// no drive is kept as typed, so that the path finds nothing. False when the
// result does not fit.
bool OperandDiskPath(const char* operand, char* out, size_t capacity);
