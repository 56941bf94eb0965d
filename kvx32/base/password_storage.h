#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/key_material.h"
#include "kvx32/base/password_buffer.h"

// How a user password is kept in KVX32.INI. The block of the password's
// size (8, 16 or 24 bytes) holds its bytes, a zero when it is shorter, and
// random filler; it is enciphered under the storage key with single, double
// or triple DES on each 8-byte part, and written as lower-case hex digits.

// The setting that holds the storage key, with its shipped value in the
// defaults file.
inline constexpr std::string_view kStorageKeySetting = "PSK";

// The storage key: the setting's first 24 characters, zero-filled; nullopt
// when no value is configured anywhere.
std::optional<KeyMaterial> LoadStorageKey();

// The value to store for `password` (its capacity picks the block size);
// nullopt when the random source gives no filler.
std::optional<std::string> EncodeStoredPassword(const PasswordBuffer& password,
                                                const KeyMaterial& storageKey);

// The password a stored value holds. Digits beyond the block are ignored; a
// short or damaged value gives what its digits give, deciphered all the same.
void DecodeStoredPassword(std::string_view value, const KeyMaterial& storageKey,
                          PasswordBuffer& password);
