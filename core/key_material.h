#pragma once
#include <cstddef>

#include "core/cipher_method.h"

// The 8-, 16- or 24-byte key block of a method, made from a password. The
// bytes are wiped when the object goes away.
struct KeyMaterial {
  unsigned char bytes[kMaxKeyLength] = {};
  std::size_t length = 0;  // 8, 16 or 24

  KeyMaterial() = default;
  KeyMaterial(const KeyMaterial& other);
  KeyMaterial& operator=(const KeyMaterial& other);
  ~KeyMaterial();
  void Wipe();
};

// The password's bytes up to its first zero byte, at most the method's key
// length of them, zero-filled to that length. Reads at most that many bytes,
// so a full buffer without terminator is fine.
KeyMaterial PrepareKeyMaterial(const char* password, CipherMethod method);
// Same, for a password given as bytes (e.g. entered in hexadecimal): a zero
// byte ends it; at most passwordLength bytes are read.
KeyMaterial PrepareKeyMaterial(const unsigned char* password, std::size_t passwordLength,
                               CipherMethod method);
