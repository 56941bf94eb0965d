#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "triciph/des_variant.h"

// The four ciphers of an archive member. The numbers are the user-visible ones
// (command-line switch, stored setting).
enum class CipherMethod : int { kSRotor = 0, kDes1 = 1, kDes2 = 2, kDes3 = 3 };

enum class CipherDirection { kEncrypt, kDecrypt };

inline constexpr std::size_t kSignatureLength = 5;
inline constexpr std::size_t kMaxKeyLength = 24;

// "-SRT-", "-DES-", "-DE2-", "-DE3-" (5 characters, no terminator in archives).
std::string_view MethodSignature(CipherMethod method);
// KeyMaterial length: 8, 8, 16, 24.
std::size_t MethodKeyLength(CipherMethod method);
// The DES variant of a DES method; none for S-Rotor.
std::optional<DesVariant> MethodDesVariant(CipherMethod method);
// Method for a stored method number 0..3, none otherwise.
std::optional<CipherMethod> MethodFromNumber(int number);

// The method whose signature equals the first five bytes, none otherwise.
std::optional<CipherMethod> IdentifyMethod(const unsigned char* signature5);
std::optional<CipherMethod> IdentifyMethod(std::string_view signature);

// Stored data size for a file of fileSize bytes: 4 + 128*ceil(N/128) for
// S-Rotor, 8*ceil(N/8) + 1 for DES.
std::uint64_t StoredSizeFor(CipherMethod method, std::uint64_t fileSize);
// Whether that size fits the 32-bit storedSize field. Callers check this
// before encrypting and refuse the file otherwise.
bool StoredSizeFits(CipherMethod method, std::uint64_t fileSize);
