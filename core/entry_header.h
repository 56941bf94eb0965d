#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/cipher_method.h"

// Header field offsets within the L header bytes (after headerLength and
// headerSum).
inline constexpr std::size_t kHeaderSignatureOffset = 0;
inline constexpr std::size_t kHeaderStoredSizeOffset = 5;
inline constexpr std::size_t kHeaderStoredSizeCopyOffset = 9;
inline constexpr std::size_t kHeaderFileTimeOffset = 13;
inline constexpr std::size_t kHeaderReserved1Offset = 17;
inline constexpr std::size_t kHeaderNameLengthOffset = 19;
inline constexpr std::size_t kHeaderNameOffset = 20;
// L = nameLength + kHeaderFixedBytes.
inline constexpr std::size_t kHeaderFixedBytes = 25;
inline constexpr std::size_t kMaxMemberName = 230;
// headerLength, headerSum and at most 255 header bytes.
inline constexpr std::size_t kMaxMemberHeader = 2 + 255;

// The record in front of one member, kept as the bytes read (headerLength,
// headerSum, then the L header bytes) so that it can be copied unchanged.
class EntryHeader {
 public:
  // L, the header bytes after headerLength and headerSum.
  std::size_t headerLength() const { return raw_[0]; }
  unsigned char headerSum() const { return raw_[1]; }
  std::string_view signature() const;
  std::optional<CipherMethod> method() const;
  std::uint32_t storedSize() const;
  std::uint32_t fileTime() const;
  std::string_view memberName() const;
  std::uint16_t dataCrc() const;
  std::uint16_t extraLength() const;

  // All 2 + L bytes of the member's header as they stand in the archive.
  const unsigned char* rawBytes() const { return raw_; }
  std::size_t rawSize() const { return 2 + raw_[0]; }

  // Fills a header for writing: signature, name, time, size and CRC, the
  // reserved bytes, extraLength 0 and the sum. The name must be 1..230 bytes.
  bool Build(CipherMethod method, std::string_view memberName, std::uint32_t fileTime,
             std::uint32_t storedSize, std::uint16_t dataCrc);
  // Takes 2 + L raw bytes; false when they are not a well-formed header
  // (length, name length or sum wrong).
  bool Assign(const unsigned char* raw, std::size_t size);

 private:
  const unsigned char* field(std::size_t offset) const { return raw_ + 2 + offset; }
  unsigned char raw_[kMaxMemberHeader] = {};
};

// The 8-bit sum of the header bytes.
unsigned char HeaderSum(const unsigned char* headerBytes, std::size_t count);
