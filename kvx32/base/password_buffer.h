#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "core/cipher_method.h"

// A password as the program keeps it: at most `capacity` bytes (8, 16 or 24)
// that end at the first zero byte, always followed by a zero. The bytes are
// wiped when they are replaced and when the buffer goes.
class PasswordBuffer {
 public:
  explicit PasswordBuffer(std::size_t capacity);
  PasswordBuffer(const PasswordBuffer& other);
  // Takes the other's password, cut to this buffer's capacity.
  PasswordBuffer& operator=(const PasswordBuffer& other);
  ~PasswordBuffer();

  std::size_t capacity() const { return capacity_; }
  std::size_t length() const;
  bool empty() const { return bytes_[0] == 0; }
  // The password's bytes, without the terminating zero.
  std::span<const unsigned char> password() const { return {bytes_, length()}; }
  // capacity() + 1 bytes, zero-terminated.
  const unsigned char* data() const { return bytes_; }

  // Takes the bytes up to the first zero byte, at most capacity() of them.
  void Assign(const unsigned char* bytes, std::size_t count);
  void Assign(std::string_view text);
  void Clear();

  // The same password bytes (the capacities may differ).
  bool SamePassword(const PasswordBuffer& other) const;

 private:
  std::size_t capacity_;
  unsigned char bytes_[kMaxKeyLength + 1] = {};
};
