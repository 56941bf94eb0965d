#include "kvx32/base/password_storage.h"

#include <string.h>

#include "base/wipe_bytes.h"
#include "core/cipher_block.h"
#include "core/random_bytes.h"
#include "kvx32/base/hex_routines.h"
#include "kvx32/base/settings_defaults.h"
#include "triciph/triciph.h"

namespace {

using BlockCipher = unsigned char* (*)(const unsigned char*, unsigned char*, const unsigned char*,
                                       CipherDirection);

BlockCipher CipherFor(std::size_t blockSize) {
  if (blockSize == 16) return CipherBlock16;
  if (blockSize == 24) return CipherBlock24;
  return CipherBlock8;
}

// The block routines leave the storage key's schedules in the DES service;
// a zero key replaces them.
void ForgetStorageKey() {
  const unsigned char zero[kMaxKeyLength] = {};
  DesSetKey3(zero);
}

}  // namespace

std::optional<KeyMaterial> LoadStorageKey() {
  std::optional<std::string> text = ReadSettingOrShippedDefault(kStorageKeySetting);
  if (!text) return std::nullopt;
  KeyMaterial key = PrepareKeyMaterial(text->c_str(), CipherMethod::kDes3);
  WipeBytes(text->data(), text->size());
  return key;
}

std::optional<std::string> EncodeStoredPassword(const PasswordBuffer& password,
                                                const KeyMaterial& storageKey) {
  const std::size_t size = password.capacity();
  // The zeros supply the terminator: a 5-byte password in a block of 8 leaves a zero at index 5
  // and filler at 6 and 7, while a full one has neither.
  unsigned char block[kMaxKeyLength] = {};
  const std::size_t length = password.length();
  memcpy(block, password.data(), length);
  // Filler behind the terminating zero; it is never read back.
  if (length + 1 < size && !FillRandomBytes(block + length + 1, size - length - 1)) {
    WipeBytes(block, sizeof block);
    return std::nullopt;
  }
  CipherFor(size)(block, block, storageKey.bytes, CipherDirection::kEncrypt);
  ForgetStorageKey();
  std::string value = BytesToHex(block, size);
  WipeBytes(block, sizeof block);
  return value;
}

void DecodeStoredPassword(std::string_view value, const KeyMaterial& storageKey,
                          PasswordBuffer& password) {
  const std::size_t size = password.capacity();
  // One byte more than the largest block, since HexToBytes writes a zero at block[size].
  unsigned char block[kMaxKeyLength + 1] = {};
  HexToBytes(value, block, size);
  CipherFor(size)(block, block, storageKey.bytes, CipherDirection::kDecrypt);
  ForgetStorageKey();
  // Assign stops at the first zero byte, which drops the filler; a full block ends at size
  // instead.
  password.Assign(block, size);
  WipeBytes(block, sizeof block);
}
