#pragma once
#include <string.h>

#include <cstddef>

// Clears memory that held a secret (a key, a key schedule, plaintext). Unlike
// a plain memset the stores are kept even when the memory is not read again.
// The one wipe of every program: triciph is the lowest layer they all link.
inline void WipeBytes(void* data, std::size_t size) { explicit_bzero(data, size); }
