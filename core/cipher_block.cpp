/*
 * Runs a key-sized block through DES in 8-byte groups, each on its own without chaining. The key
 * is set first because the group calls take no key and rely on the one last set.
 */
#include "core/cipher_block.h"

#include "triciph/triciph.h"

unsigned char* CipherBlock8(const unsigned char in[8], unsigned char out[8],
                            const unsigned char key[8], CipherDirection direction) {
  DesSetKey1(key);
  if (direction == CipherDirection::kEncrypt) {
    DesEncrypt1(in, out);
  } else {
    DesDecrypt1(in, out);
  }
  return out;
}

unsigned char* CipherBlock16(const unsigned char in[16], unsigned char out[16],
                             const unsigned char key[16], CipherDirection direction) {
  DesSetKey2(key);
  // Two equal 8-byte halves give two equal output halves, since nothing carries over between
  // groups.
  for (int i = 0; i < 16; i += 8) {
    if (direction == CipherDirection::kEncrypt) {
      DesEncrypt2(in + i, out + i);
    } else {
      DesDecrypt2(in + i, out + i);
    }
  }
  return out;
}

unsigned char* CipherBlock24(const unsigned char in[24], unsigned char out[24],
                             const unsigned char key[24], CipherDirection direction) {
  DesSetKey3(key);
  for (int i = 0; i < 24; i += 8) {
    if (direction == CipherDirection::kEncrypt) {
      DesEncrypt3(in + i, out + i);
    } else {
      DesDecrypt3(in + i, out + i);
    }
  }
  return out;
}
