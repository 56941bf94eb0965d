/*
 * Builds, checks and decodes a member header inside one buffer: byte 0 is L, byte 1 the sum, and L
 * bytes follow. The getters decode that buffer anew on each call, so they describe whatever Build
 * or Assign last put there. Both refuse bad input before changing the buffer, so a false result
 * leaves the former header in place.
 */
#include "core/entry_header.h"

#include <cstring>

#include "core/le_bytes.h"

// The total is cut to its low 8 bits, so a sum of 300 becomes 44.
unsigned char HeaderSum(const unsigned char* headerBytes, std::size_t count) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += headerBytes[i];
  return static_cast<unsigned char>(sum);
}

std::string_view EntryHeader::signature() const {
  return std::string_view(reinterpret_cast<const char*>(field(kHeaderSignatureOffset)),
                          kSignatureLength);
}

std::optional<CipherMethod> EntryHeader::method() const {
  return IdentifyMethod(field(kHeaderSignatureOffset));
}

std::uint32_t EntryHeader::storedSize() const { return LoadLe32(field(kHeaderStoredSizeOffset)); }

std::uint32_t EntryHeader::fileTime() const { return LoadLe32(field(kHeaderFileTimeOffset)); }

// The view points into this object's buffer and must not outlive it or a refill.
std::string_view EntryHeader::memberName() const {
  return std::string_view(reinterpret_cast<const char*>(field(kHeaderNameOffset)),
                          *field(kHeaderNameLengthOffset));
}

// The trailing fields sit at the end of the L header bytes; a header never
// filled (L of 0) has none, and reads as 0 instead of before the buffer.
std::uint16_t EntryHeader::dataCrc() const {
  // The CRC directly follows the name: with a 3-byte name L is 28, the name fills offsets 20 to 22
  // and the CRC starts at 28 - 5 = 23.
  return headerLength() > kHeaderFixedBytes ? LoadLe16(field(headerLength() - 5)) : 0;
}

std::uint16_t EntryHeader::extraLength() const {
  return headerLength() > kHeaderFixedBytes ? LoadLe16(field(headerLength() - 2)) : 0;
}

bool EntryHeader::Build(CipherMethod method, std::string_view memberName, std::uint32_t fileTime,
                        std::uint32_t storedSize, std::uint16_t dataCrc) {
  std::size_t n = memberName.size();
  if (n == 0 || n > kMaxMemberName) return false;
  std::size_t length = n + kHeaderFixedBytes;
  // The buffer is cleared before the name is copied, so memberName must not be a view from this
  // same header.
  std::memset(raw_, 0, sizeof raw_);
  raw_[0] = static_cast<unsigned char>(length);
  unsigned char* h = raw_ + 2;
  std::memcpy(h + kHeaderSignatureOffset, MethodSignature(method).data(), kSignatureLength);
  StoreLe32(h + kHeaderStoredSizeOffset, storedSize);
  StoreLe32(h + kHeaderStoredSizeCopyOffset, storedSize);
  StoreLe32(h + kHeaderFileTimeOffset, fileTime);
  h[kHeaderReserved1Offset] = 0x20;
  h[kHeaderReserved1Offset + 1] = 0x01;
  h[kHeaderNameLengthOffset] = static_cast<unsigned char>(n);
  std::memcpy(h + kHeaderNameOffset, memberName.data(), n);
  StoreLe16(h + length - 5, dataCrc);
  h[length - 3] = 0x20;
  StoreLe16(h + length - 2, 0);
  // The sum covers every field after it and so has to be computed last.
  raw_[1] = HeaderSum(h, length);
  return true;
}

bool EntryHeader::Assign(const unsigned char* raw, std::size_t size) {
  if (size < 2 || size > kMaxMemberHeader) return false;
  std::size_t length = raw[0];
  // The shortest header has a one-byte name, L = 26 and 28 raw bytes.
  if (length < kHeaderFixedBytes + 1 || size != 2 + length) return false;
  // The name must end exactly where the fixed trailing fields begin.
  if (raw[2 + kHeaderNameLengthOffset] + kHeaderFixedBytes != length) return false;
  if (HeaderSum(raw + 2, length) != raw[1]) return false;
  std::memset(raw_, 0, sizeof raw_);
  std::memcpy(raw_, raw, size);
  return true;
}
