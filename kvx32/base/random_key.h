#pragma once
#include <cstddef>

// The key of "&Make Key": count bytes from the system's secure random source,
// each uniform over 1 to 254, so that the key holds no zero byte (which would
// end the password) and no 255. Returns false when the source fails; out is
// then all zero.
bool MakeRandomKey(unsigned char* out, std::size_t count);
