#pragma once
#include "core/cipher_method.h"

// Encrypt or decrypt one key-sized block with the key given (used for stored
// passwords). Each sets the key schedules first, so it may be called at any
// time. Input and output may be the same bytes. Returns out.
unsigned char* CipherBlock8(const unsigned char in[8], unsigned char out[8],
                            const unsigned char key[8], CipherDirection direction);
// Double DES on bytes 0..7 and 8..15 with a 16-byte key.
unsigned char* CipherBlock16(const unsigned char in[16], unsigned char out[16],
                             const unsigned char key[16], CipherDirection direction);
// Triple DES on bytes 0..7, 8..15 and 16..23 with a 24-byte key.
unsigned char* CipherBlock24(const unsigned char in[24], unsigned char out[24],
                             const unsigned char key[24], CipherDirection direction);
