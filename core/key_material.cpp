#include "core/key_material.h"

#include <string.h>

#include "base/wipe_bytes.h"

KeyMaterial::KeyMaterial(const KeyMaterial& other) : length(other.length) {
  memcpy(bytes, other.bytes, sizeof bytes);
}

KeyMaterial& KeyMaterial::operator=(const KeyMaterial& other) {
  memcpy(bytes, other.bytes, sizeof bytes);
  length = other.length;
  return *this;
}

KeyMaterial::~KeyMaterial() { Wipe(); }

// Clears the whole array whatever the key length, and leaves length unchanged.
void KeyMaterial::Wipe() { WipeBytes(bytes, sizeof bytes); }

KeyMaterial PrepareKeyMaterial(const unsigned char* password, std::size_t passwordLength,
                               CipherMethod method) {
  KeyMaterial key;
  key.length = MethodKeyLength(method);
  std::size_t limit = passwordLength < key.length ? passwordLength : key.length;
  // For an 8-byte key, a 10-byte password keeps its first 8 bytes, while "abc" leaves five zeros
  // behind it.
  for (std::size_t i = 0; i < limit && password[i] != 0; ++i) key.bytes[i] = password[i];
  return key;
}

KeyMaterial PrepareKeyMaterial(const char* password, CipherMethod method) {
  return PrepareKeyMaterial(reinterpret_cast<const unsigned char*>(password),
                            MethodKeyLength(method), method);
}
