#pragma once
#include <cstddef>

// Fills out with bytes from the system's cryptographically secure random
// source, waiting at boot until that source is seeded. Returns false when the
// source fails; out is then only partly filled.
bool FillRandomBytes(unsigned char* out, std::size_t count);
