#pragma once
#include <cstdint>
#include <string>

#include "core/cipher_method.h"

// Archives made directly with the core, for names and damage that kvd itself
// would never write.

// One member: the plaintext encrypted with key under method, then its header.
std::string EncryptedMember(const std::string& name, const std::string& plaintext,
                            const std::string& key, CipherMethod method,
                            std::uint32_t fileTime = 800000000);
// A member header over arbitrary stored bytes (with their correct CRC).
std::string RawMember(const std::string& name, const std::string& stored, CipherMethod method,
                      std::uint32_t fileTime = 800000000);
// The end marker.
inline std::string EndMarker() { return std::string(1, '\0'); }
