/*
 * Answers questions about a cipher method from one table, kMethods, whose row index is the method
 * number. Lookup by method and search by signature both depend on that order, so the rows must
 * stay in step with the enum.
 */
#include "core/cipher_method.h"

#include <cstring>

namespace {

struct MethodRow {
  const char* signature;
  std::size_t keyLength;
};

constexpr MethodRow kMethods[] = {
    {"-SRT-", 8},
    {"-DES-", 8},
    {"-DE2-", 16},
    {"-DE3-", 24},
};

// The mask keeps the index within the four rows: 5 would select row 1.
const MethodRow& Row(CipherMethod method) { return kMethods[static_cast<int>(method) & 3]; }

}  // namespace

std::string_view MethodSignature(CipherMethod method) {
  return std::string_view(Row(method).signature, kSignatureLength);
}

std::size_t MethodKeyLength(CipherMethod method) { return Row(method).keyLength; }

std::optional<DesVariant> MethodDesVariant(CipherMethod method) {
  switch (method) {
    case CipherMethod::kDes1:
      return DesVariant::kSingle;
    case CipherMethod::kDes2:
      return DesVariant::kDouble;
    case CipherMethod::kDes3:
      return DesVariant::kTriple;
    default:
      return std::nullopt;
  }
}

std::optional<CipherMethod> MethodFromNumber(int number) {
  if (number < 0 || number > 3) return std::nullopt;
  return static_cast<CipherMethod>(number);
}

std::optional<CipherMethod> IdentifyMethod(const unsigned char* signature5) {
  for (int i = 0; i < 4; ++i) {
    if (std::memcmp(signature5, kMethods[i].signature, kSignatureLength) == 0) {
      return static_cast<CipherMethod>(i);
    }
  }
  return std::nullopt;
}

std::optional<CipherMethod> IdentifyMethod(std::string_view signature) {
  // The pointer overload reads five bytes unconditionally, so the length is checked first.
  if (signature.size() != kSignatureLength) return std::nullopt;
  return IdentifyMethod(reinterpret_cast<const unsigned char*>(signature.data()));
}

std::uint64_t StoredSizeFor(CipherMethod method, std::uint64_t fileSize) {
  // Both forms are computed without overflow for any 64-bit size that is not
  // near the top of the range; larger inputs are refused by StoredSizeFits.
  if (method == CipherMethod::kSRotor) return 4 + 128 * ((fileSize + 127) / 128);
  // 20 bytes make three groups plus the count byte, 25 in all; an empty file gives 1.
  return 8 * ((fileSize + 7) / 8) + 1;
}

bool StoredSizeFits(CipherMethod method, std::uint64_t fileSize) {
  if (fileSize > 0xFFFFFFFFu) return false;
  // A file of 0xFFFFFFFF bytes passes the first test but fails here for DES, needing 0x100000001
  // bytes.
  return StoredSizeFor(method, fileSize) <= 0xFFFFFFFFu;
}
