#include "kvx32/base/password_buffer.h"

#include <string.h>

#include <algorithm>

#include "base/wipe_bytes.h"

// A capacity above kMaxKeyLength is cut to it, which leaves the array's last byte for the
// terminating zero.
PasswordBuffer::PasswordBuffer(std::size_t capacity)
    : capacity_(std::min(capacity, kMaxKeyLength)) {}

PasswordBuffer::PasswordBuffer(const PasswordBuffer& other) : capacity_(other.capacity_) {
  memcpy(bytes_, other.bytes_, sizeof bytes_);
}

PasswordBuffer& PasswordBuffer::operator=(const PasswordBuffer& other) {
  // Self-assignment must be skipped, because Assign clears the array before it reads the source.
  if (this != &other) Assign(other.bytes_, other.length());
  return *this;
}

PasswordBuffer::~PasswordBuffer() { Clear(); }

std::size_t PasswordBuffer::length() const {
  return strnlen(reinterpret_cast<const char*>(bytes_), capacity_);
}

// For the same reason bytes must not point into this buffer.
void PasswordBuffer::Assign(const unsigned char* bytes, std::size_t count) {
  Clear();
  const std::size_t n = std::min(count, capacity_);
  for (std::size_t i = 0; i < n && bytes[i] != 0; ++i) bytes_[i] = bytes[i];
}

void PasswordBuffer::Assign(std::string_view text) {
  Assign(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void PasswordBuffer::Clear() { WipeBytes(bytes_, sizeof bytes_); }

bool PasswordBuffer::SamePassword(const PasswordBuffer& other) const {
  const auto mine = password();
  const auto theirs = other.password();
  return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}
